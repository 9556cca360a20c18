#pragma once
#include "platform/core/Fwd.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

// Freezes or releases a plant's animation and drawing order (for scene bindings).
class Plant final : public Behaviour {
  FR_COMPONENT(Plant)
 public:
  Ref<Animator> animator;
  Ref<SpriteRenderer> spriteRenderer;

  void Find();
  void IninForCreate(bool inGird);
  void InitForPlace();
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
