#pragma once
// The charged special attack of a plant that counts its attacks: when the special animation calls it,
// it marks the zombie with the most neighbours and drops a bullet on it from above, which bursts there.
#include <vector>

#include "platform/render/Animator.h"

namespace fr {

class Plantsx;

class BulletGenerator final : public Behaviour {
  FR_COMPONENT(BulletGenerator)
 public:
  Ref<Plantsx> plantAttributes;
  Ref<GameObject> bulletPrefab;
  Ref<GameObject> markerPrefab;
  float bulletLifeTime = 1.5f;  // the fall time
  Ref<Animator> animator;

  void SpawnBulletAtMostCrowdedZombie();
  // The zombies on the lawn, each once.
  static std::vector<GameObject*> Zombies();
  // Other tagged zombies within the square of half size 1.5 around `targetZombie`, edges included.
  static int CountNearbyZombies(const GameObject* targetZombie, const std::vector<GameObject*>& zombies);
  static bool IsWithinSquareRange(Vector2 center, Vector2 point, float halfSize);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr
