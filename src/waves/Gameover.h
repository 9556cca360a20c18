#pragma once
// The house's lose zone: a zombie that walks into it shows the lose panel and ends the battle. A charmed
// zombie carries the plants' tag and passes.
#include "platform/core/Behaviour.h"

namespace fr {

class Gameover final : public Behaviour {
  FR_COMPONENT(Gameover)
 public:
  Ref<Collider2D> triggerCollider;
  Ref<GameObject> loseUI;

  void CloseLoseUI();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace fr
