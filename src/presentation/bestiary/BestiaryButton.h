#pragma once
// One button of the bestiary's grid: a click shows its entry, with its picture, in the scene's bestiary.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class BestiaryManager;

class BestiaryButton final : public Behaviour {
  FR_COMPONENT(BestiaryButton)
 public:
  int entryId = 0;
  const Sprite* icon = nullptr;
  Ref<BestiaryManager> bestiaryManager;  // found in the scene on the first tick

  void OnClick();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr
