#pragma once
// The counter bonds on the small item board: the gold-light counter with its three labels, display,
// spawn point and reward templates, and the king-mushroom counters with a token template (an item with
// the token's energy effect, +0.1 speed, loaded as content) and three mushroom templates. Bond levels are set on the bond
// count directly; templates are inactive scene objects, so their copies can be counted by name.
#include <string>

#include "bonds/counters/Jwjb.h"
#include "bonds/counters/Jwxw.h"
#include "bonds/goldlight/BondJg.h"
#include "equipment/EquipmentFixture.h"
#include "platform/ui/Graphic.h"

namespace fr::test {

class CounterBondsFixture : public EquipmentFixture {
 protected:
  void SetUp() override {
    files.Write("templates/Token.json", R"({"name": "Token", "layer": "UI", "components": [
      {"type": "Item", "name": "菌王信物", "itemID": 499, "attackSpeedBonus": 0.1, "ItemObject": ".", "specialEffect": "#Jwxw"},
      {"type": "Jwxw"}]})");
    EquipmentFixture::SetUp();
    GameObject* goldObject = Make("GoldLight");
    goldObject->SetActive(false);  // filled before it wakes, as a scene loads it
    gold = Add<BondJg>(goldObject);
    display = Make("GoldDisplay");
    gold->objectToToggle.Reset(display);
    gold->suoXu.Reset(Add<Text>(Make("SuoXu", display)));
    gold->dangQian.Reset(Add<Text>(Make("DangQian", display)));
    gold->jiangLi.Reset(Add<Text>(Make("JiangLi", display)));
    GameObject* spawn = Make("GoldSpawn");
    spawn->transform()->SetPosition({2, 3, 0});
    gold->spawnPosition.Reset(spawn->transform());
    goldObject->SetActive(true);

    GameObject* kingObject = Make("KingMushroom");
    kingObject->SetActive(false);
    king = Add<Jwjb>(kingObject);
    king->kingMushroomTokenPrefab.Reset(Resources::Load<GameObject>("Token"));
    king->charmShroomPrefab.Reset(Template("Charm"));
    king->freezeShroomPrefab.Reset(Template("Freeze"));
    king->destructionShroomPrefab.Reset(Template("Destruction"));
    GameObject* tokenSpawn = Make("TokenSpawn");
    tokenSpawn->transform()->SetPosition({-3, 4, 0});
    king->kingMushroomSpawnPosition.Reset(tokenSpawn->transform());
    king->mushroomSpawnPosition.Reset(Make("MushroomSpawn")->transform());
    kingObject->SetActive(true);
    Step();
    log.Clear();
  }

  // The bond count shows `level` kinds carrying the bond.
  void SetLevel(const std::string& bond, int level) {
    auto& kinds = bonds->bondSources[bond];
    kinds.clear();
    for (int i = 0; i < level; ++i) kinds["90" + std::to_string(10 + i)] = 1;
    if (level == 0) bonds->bondSources.erase(bond);
  }

  GameObject* Template(const std::string& name) {
    GameObject* t = Make(name);
    t->SetActive(false);
    return t;
  }
  // Live copies of the template of that name.
  int Copies(const std::string& name) const {
    int n = 0;
    for (Transform* t : FindObjectsOfType<Transform>(true)) n += t->gameObject()->name == name + "(Clone)";
    return n;
  }

  // A copy of the template of that name, active or not.
  GameObject* CopyOf(const std::string& name) const {
    for (Transform* t : FindObjectsOfType<Transform>(true)) {
      if (t->gameObject()->name == name + "(Clone)") return t->gameObject();
    }
    return nullptr;
  }

  std::string Label(const Ref<Text>& label) const { return label ? label->text : "<none>"; }

  BondJg* gold = nullptr;
  GameObject* display = nullptr;
  Jwjb* king = nullptr;
};

}  // namespace fr::test
