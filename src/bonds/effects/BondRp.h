#pragma once
// The bark bond ("韧皮"): from level 2 its plants wear a pumpkin shield (the bonds/PumpkinShield template),
// made whole again at the level's interval; it goes when the level drops below 2.
#include "bonds/effects/BondEffect.h"
#include "platform/core/Fwd.h"

namespace fr {

class PumpkinShield;

class BondRp final : public BondEffect {
  FR_COMPONENT(BondRp)
 public:
  static constexpr const char* kShieldTemplate = "bonds/PumpkinShield";

  BondRp() : BondEffect("韧皮") {}
  float renewalInterval = 0.0f;  // 0: no shield at this level
  float sinceRenewal = 0.0f;

  PumpkinShield* shield() const { return shield_.get(); }

  void Fields(FieldVisitor& v) override;
  void ApplyEffect(GameObject* plant) override;
  void Update() override;

 protected:
  bool Undo(GameObject* plant) override;

 private:
  void GiveShield(GameObject* plant);
  Ref<PumpkinShield> shield_;
};

}  // namespace fr
