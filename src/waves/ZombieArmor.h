#pragma once
// Headwear (cone, bucket, helmet) that takes a zombie's hits before its body, shows its wear and falls
// off when broken.
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

class AudioManager;
class ZombieHealth;

class ZombieArmor final : public Behaviour {
  FR_COMPONENT(ZombieArmor)
 public:
  int durability = 0;
  int maxDurability = 100;
  const Sprite* fullHealthSprite = nullptr;
  const Sprite* mediumHealthSprite = nullptr;
  const Sprite* lowHealthSprite = nullptr;
  std::vector<const AudioClip*> damageSounds;
  Ref<ZombieHealth> zombieHealth;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<AudioManager> audioSource;
  Ref<GameObject> prefabInstance;

  void TakeDamage(int damage);
  void Fields(FieldVisitor& v) override;
  void Start() override;
};

}  // namespace fr
