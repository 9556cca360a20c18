#pragma once
// Small zombies and spawners built in code, for the wave and zombie tests.
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "waves/Zombie.h"
#include "waves/ZombieAttack.h"
#include "waves/ZombieHealth.h"
#include "waves/ZombieSpawner.h"

namespace fr::test {

class WavesFixture : public EngineFixture {
 protected:
  void SetUp() override {
    auto& project = engine().content().project();
    project.layers = {"Default", "UI", "Zombie", "Plant"};
    project.tags = {"Untagged", "Zombie", "Plant", "DeathZone"};
    project.sortingLayers = {"Default", "Row1", "Row2", "Row3", "Row4", "Row5"};
  }

  // A zombie to copy: root with health, movement, a body collider and a kinematic body; its parts
  // carry renderers so tints and flashes have something to act on.
  GameObject* ZombieTemplate(int health = 300) {
    GameObject* z = Make("Z");
    z->tag = "Zombie";
    z->SetLayer(LayerMask::NameToLayer("Zombie"));
    Add<SpriteRenderer>(z);
    Add<Rigidbody2D>(z)->SetBodyType(RigidbodyType2D::Kinematic);
    Add<BoxCollider2D>(z)->isTrigger = true;
    auto* zombie = Add<Zombie>(z);
    auto* hp = Add<ZombieHealth>(z);
    hp->initialHealth = health;
    zombie->zombieHealth.Reset(hp);
    zombie->baseSpeed = 1.0f;
    for (const char* part : {"Upper", "Shadow", "Butter", "Ice", "Ex"}) Add<SpriteRenderer>(Make(part, z));
    return z;
  }

  ZombieSpawner* Spawner(int rows = 5) {
    GameObject* s = Make("ZombieSpawner");
    auto* spawner = Add<ZombieSpawner>(s);
    for (int r = 1; r <= rows; ++r) {
      GameObject* row = Make("Row" + std::to_string(r), s);
      row->transform()->SetPosition({9.0f, 3.0f - r});
      Add<SpriteRenderer>(row)->SetSortingLayerName("Row" + std::to_string(r));
    }
    return spawner;
  }

  static WaveData Wave(const std::string& name, GameObject* prefab, int count, float interval = 1.0f, float hint = 0.5f) {
    WaveData w;
    w.waveName = name;
    w.spawnInterval = interval;
    w.hintDuration = hint;
    if (prefab) w.prefabsToSpawn->push_back(WaveData::WavePrefab{Ref<GameObject>(prefab), count});
    return w;
  }
};

}  // namespace fr::test
