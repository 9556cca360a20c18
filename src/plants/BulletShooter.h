#pragma once
// Fires one water drop to the right from each of its fire points when its animation calls it, then
// removes the object that carries it.
#include <vector>

#include "platform/core/Behaviour.h"

namespace fr {

class BulletShooter final : public Behaviour {
  FR_COMPONENT(BulletShooter)
 public:
  Ref<GameObject> waterDropPrefab;
  std::vector<Ref<Transform>> firePoints;

  void HandleShootWaterDrops();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;

 private:
  void ShootWaterDrop(Vector3 position, Vector2 direction);
};

}  // namespace fr
