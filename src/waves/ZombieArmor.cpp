/*
 * Keeps the durability of one piece of headwear and shows it through up to three sprites. Start
 * fills durability and looks up the renderer and the audio manager; TakeDamage then plays a sound,
 * lowers durability, picks the sprite and removes the object at zero. Damage beyond what was left
 * is not reported back to the caller.
 */
#include "waves/ZombieArmor.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "shared/AudioManager.h"
#include "waves/ZombieHealth.h"

namespace fr {

FR_REGISTER_COMPONENT(ZombieArmor);

void ZombieArmor::Fields(FieldVisitor& v) {
  Field(v, "maxDurability", maxDurability);
  Field(v, "fullHealthSprite", fullHealthSprite);
  Field(v, "mediumHealthSprite", mediumHealthSprite);
  Field(v, "lowHealthSprite", lowHealthSprite);
  Field(v, "damageSounds", damageSounds);
  Field(v, "prefabInstance", prefabInstance);
}

void ZombieArmor::Start() {
  durability = maxDurability;
  zombieHealth.Reset(GetComponentInParent<ZombieHealth>());
  spriteRenderer.Reset(GetComponent<SpriteRenderer>());
  if (spriteRenderer) {
    if (fullHealthSprite) spriteRenderer->sprite = fullHealthSprite;  // else the sprite drawn stays
  } else {
    Log::Error("No SpriteRenderer found on the ZombieArmor object.");
  }
  audioSource.Reset(AudioManager::Instance());
  if (!audioSource) Log::Error("No AudioSource found on the ZombieArmor object.");
}

void ZombieArmor::TakeDamage(int damage) {
  if (const AudioClip* clip = AudioManager::RandomClip(damageSounds); clip && audioSource) audioSource->PlaySound(clip, 1.0f);
  durability = Mathf::SaturatingSub(durability, damage);
  // With a maximum of 100, 60 left shows the medium sprite and 30 the low one. A missing low
  // sprite falls through to the medium, then the full. A maximum of 0 counts as worn out instead
  // of dividing by zero.
  const float ratio = maxDurability != 0 ? static_cast<float>(durability) / static_cast<float>(maxDurability) : 0.0f;
  if (spriteRenderer) {
    if (ratio <= 0.33f && lowHealthSprite) spriteRenderer->sprite = lowHealthSprite;
    else if (ratio <= 0.66f && mediumHealthSprite) spriteRenderer->sprite = mediumHealthSprite;
    else if (fullHealthSprite) spriteRenderer->sprite = fullHealthSprite;
  }
  if (durability <= 0) {
    // A separate object, shown at the moment the armor's own is destroyed.
    if (prefabInstance) prefabInstance->SetActive(true);
    Destroy(gameObject());
  }
}

}  // namespace fr
