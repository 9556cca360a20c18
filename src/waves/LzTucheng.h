#pragma once
// Keeps a particle effect in the sorting slot of the sprite it is attached to (its parent's), so that
// the effect follows the sprite when the sprite's layer or order changes (a row change, a spawn).
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class LzTucheng final : public Behaviour {
  FR_COMPONENT(LzTucheng)
 public:
  Ref<SpriteRenderer> parentSpriteRenderer;
  Ref<Renderer> particleRenderer;

  void Start() override;
  void Update() override;

 private:
  void CopySortingSlot();
};

}  // namespace fr
