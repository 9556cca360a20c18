#include "bonds/effects/BondRp.h"

#include "bonds/effects/LevelBand.h"
#include "plants/PumpkinShield.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

FR_REGISTER_COMPONENT(BondRp);

namespace {
constexpr LevelBand<float> kRenewal[] = {{1, 0.0f}, {2, 60.0f}, {3, 40.0f}};
}  // namespace

void BondRp::Fields(FieldVisitor& v) {
  BondEffect::Fields(v);
  Field(v, "renewalInterval", renewalInterval);
  Field(v, "sinceRenewal", sinceRenewal);
}

void BondRp::ApplyEffect(GameObject* plant) {
  if (!plant || Dropped(plant, false)) return;
  LogApplying(plant);
  renewalInterval = ForLevel(kRenewal, bondLevel);
  if (renewalInterval <= 0.0f) {
    Undo(plant);
    return;
  }
  // A level change keeps the shield as it is: only the interval changes.
  if (!shield_) GiveShield(plant);
}

void BondRp::GiveShield(GameObject* plant) {
  const GameObject* original = Resources::Load<GameObject>(kShieldTemplate);
  if (!original) {
    Log::Error("No pumpkin shield template at {0}", std::string(kShieldTemplate));
    return;
  }
  GameObject* copy = Instantiate(original, plant->transform());
  shield_.Reset(copy->GetComponent<PumpkinShield>());
  if (!shield_) {
    Log::Error("The pumpkin shield template has no PumpkinShield");
    Destroy(copy);
    return;
  }
  // Drawn on the plant's row; a later move re-sorts it with the plant's other pictures.
  const auto* body = plant->GetComponent<SpriteRenderer>();
  if (body && shield_->look) shield_->look->SetSortingLayerIndex(body->sortingLayerIndex());
  shield_->Renew();
  sinceRenewal = 0.0f;
}

void BondRp::Update() {
  if (!shield_ || renewalInterval <= 0.0f) return;
  sinceRenewal += Time::deltaTime();
  if (sinceRenewal < renewalInterval) return;
  sinceRenewal = 0.0f;
  shield_->Renew();
}

bool BondRp::Undo(GameObject*) {
  renewalInterval = 0.0f;
  if (!shield_) return false;
  // Spent at once: the object itself goes at the end of the frame.
  shield_->currentHealth = 0;
  Destroy(shield_->gameObject());
  shield_.Reset();
  return true;
}

}  // namespace fr
