#pragma once
// The small board with items: an item area and the "TopUI" layer, plants with an equipment holder,
// health and an equipment record, and a bond registry whose "射手" and "肉盾" bonds have test effects
// (only "射手" has a picture, so only it shows in the bond count).
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "bonds/TestBondEffect.h"
#include "bonds/registry/Jbuimanager.h"
#include "equipment/EquipmentManager.h"
#include "equipment/Item.h"
#include "plants/PlantHealth.h"

namespace fr::test {

struct Numbers {
  int health = 0;
  int attackPower = 0;
  float attackSpeed = 0.0f;
  float criticalRate = 0.0f;
  float criticalDamage = 0.0f;
  std::string bond = "";
};

class EquipmentFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    RegisterTestBondEffect<"TestBondSs">();
    RegisterTestBondEffect<"TestBondRd">();
    GameObject* registryObject = Make("Registry");
    registryObject->SetActive(false);
    auto* registry = Add<Jbuimanager>(registryObject);
    registry->bondRecords = {{"射手", "", "TestBondSs", "", false}, {"肉盾", "", "TestBondRd", "", false}};
    registryObject->SetActive(true);
    area = Make("ItemArea");
    Make("TopUI");
    items = DragAndDropSystem::Instance();
    items->fallbackUIObject.Reset(area->transform());
    Step();
    log.Clear();
  }

  // A plant as its template builds it, started: holder, health (its 100 from `health`), equipment record.
  GameObject* Wearer(const std::string& code, Transform* position, std::vector<std::string> bondList = {"射手"}) {
    GameObject* p = MakePlant(code, position, std::move(bondList));
    Make("zbl", Make("Zbl", p));
    Add<PlantHealth>(p);
    Add<EquipmentManager>(p);
    Step();
    return p;
  }
  // A wearer on field position `column`, planted through the board so its bonds count.
  GameObject* Planted(const std::string& code, int column, std::vector<std::string> bondList = {"射手"}) {
    GameObject* p = Wearer(code, field[column], std::move(bondList));
    board->NotifyPlantPlaced(p, field[column]);
    return p;
  }

  Item* MakeItem(const Numbers& n, const std::string& name = "Item") {
    GameObject* object = Make(name, area);
    auto* item = Add<Item>(object);
    item->name = name;
    item->healthBonus = n.health;
    item->attackPowerBonus = n.attackPower;
    item->attackSpeedBonus = n.attackSpeed;
    item->criticalRateBonus = n.criticalRate;
    item->criticalDamageMultiplierBonus = n.criticalDamage;
    item->bondName = n.bond;
    item->ItemObject.Reset(object);
    Step();  // it starts in the item area
    return item;
  }
  void Equip(GameObject* plant, Item* item) { items->EquipToPlant(plant, item->gameObject()); }

  static Plantsx* Attributes(const GameObject* p) { return p->GetComponent<Plantsx>(); }
  static Transform* Holder(const GameObject* p) { return p->transform()->Find(DragAndDropSystem::kHolderPath); }
  bool Loose(const Item* item) const { return item->transform()->parent() == area->transform() && item->pointerHandlersOn(); }
  int Level(const std::string& bond) const { return bonds->BondLevel(bond); }

  GameObject* area = nullptr;
  DragAndDropSystem* items = nullptr;
};

}  // namespace fr::test
