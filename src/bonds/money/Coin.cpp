#include "bonds/money/Coin.h"

#include "bonds/money/MoneyManager.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "shared/AudioManager.h"

namespace fr {

FR_REGISTER_COMPONENT(Coin);

void Coin::Fields(FieldVisitor& v) {
  Field(v, "value", value);
  Field(v, "collectSound", collectSound);
}

void Coin::Start() {
  Invoke([this] { Destroy(gameObject()); }, kLifetime);
  StartCoroutine(FlyToCounter());
}

Routine Coin::FlyToCounter() {
  // Each frame covers the elapsed fraction of what is left, so the coin starts slowly and closes in fast.
  for (float elapsed = 0.0f; elapsed < kFlightSeconds; elapsed += Time::deltaTime()) {
    transform()->SetPosition(Vector3::Lerp(transform()->position(), kTarget, Mathf::Clamp01(elapsed / kFlightSeconds)));
    co_await NextFrame{};
  }
  transform()->SetPosition(kTarget);
  if (MoneyManager* counter = MoneyManager::Find()) counter->AddMoney(Mathf::TruncToInt(value));
  if (collectSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(collectSound, 1.0f);
  }
  Destroy(gameObject());
}

}  // namespace fr
