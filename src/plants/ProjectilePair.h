#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace fr {

// A projectile kind (its code) and the template of its flame version.
struct ProjectilePair {
  std::string normalProjectileCode;
  Ref<GameObject> flameProjectile;

  void Fields(FieldVisitor& v) {
    Field(v, "normalProjectileCode", normalProjectileCode);
    Field(v, "flameProjectile", flameProjectile);
  }
};

}  // namespace fr
