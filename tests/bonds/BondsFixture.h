#pragma once
// A plant as the plant template builds it (attributes, health, attack controller, equipment), with the
// statistics bond effects touch read into one comparable record.
#include <map>
#include <string>

#include "bonds/effects/IBondEffect.h"
#include "bonds/goldlight/BondJgzi.h"
#include "equipment/EquipmentManager.h"
#include "plants/PlantAttack.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "plants/PumpkinShield.h"
#include "support/EngineFixture.h"

namespace fr::test {

using Stats = std::map<std::string, float>;

class BondsFixture : public EngineFixture {
 protected:
  // An attack power of 100 and a health of 300; started unless `start` is false (a plant bought this frame).
  GameObject* MakePlant(const std::string& code = "1001", const std::string& plantname = "Plant", bool start = true) {
    GameObject* p = Make("Plant");
    auto* attributes = Add<Plantsx>(p);
    attributes->plantCode = code;
    attributes->plantname = plantname;
    attributes->attackPower = 100;
    attributes->health = 300;
    Add<PlantHealth>(p);
    Add<EquipmentManager>(p);
    Add<PlantAttack>(p);
    if (start) Step();
    return p;
  }

  // The effect of that type on the plant, added by type name as the bond registry adds it.
  static IBondEffect* AddEffect(GameObject* plant, const std::string& type) {
    auto* effect = dynamic_cast<IBondEffect*>(plant->AddComponent(type));
    // The gold-light effect as the counter leaves it after two rewards.
    if (auto* gold = dynamic_cast<BondJgzi*>(effect)) gold->diShu = 2;
    return effect;
  }

  static void Apply(IBondEffect* effect, GameObject* plant, int level) {
    effect->SetBondLevel(level);
    effect->ApplyEffect(plant);
  }

  static Stats Read(const GameObject* p) {
    Stats s;
    if (const auto* a = p->GetComponent<Plantsx>()) {
      s["attackPower"] = static_cast<float>(a->attackPower);
      s["health"] = static_cast<float>(a->health);
      s["addSpeed"] = a->addSpeed;
      s["criticalRate"] = a->criticalRate;
      s["criticalDamageMultiplier"] = a->criticalDamageMultiplier;
      s["damageReduction"] = static_cast<float>(a->damageReduction);
      s["lifeSteal"] = a->lifeSteal;
    }
    const auto* shield = p->GetComponentInChildren<PumpkinShield>();
    s["shieldHealth"] = shield ? static_cast<float>(shield->currentHealth) : 0.0f;
    if (const auto* h = p->GetComponent<PlantHealth>()) {
      s["maxHealth"] = static_cast<float>(h->maxHealth);
      s["currentHealth"] = static_cast<float>(h->currentHealth);
    }
    if (const auto* k = p->GetComponent<PlantAttack>()) {
      s["damageIncreasePerUnit"] = k->damageIncreasePerUnit;
      s["hasExtraProjectiles"] = k->hasExtraProjectiles;
      s["extraProjectileProbability"] = k->extraProjectileProbability;
      s["projectilesPerAttack"] = static_cast<float>(k->projectilesPerAttack);
      s["canPenetrate"] = k->canPenetrate;
      s["penetrationProbability"] = k->penetrationProbability;
      s["hasAlternativeProjectile"] = k->hasAlternativeProjectile;
      s["alternativeProjectileProbability"] = k->alternativeProjectileProbability;
      s["attackThreshold"] = static_cast<float>(k->attackThreshold);
    }
    return s;
  }

  static void ExpectStats(const Stats& actual, const Stats& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, value] : expected) EXPECT_NEAR(actual.at(name), value, 1e-4f) << name;
  }
};

}  // namespace fr::test
