#pragma once
// A close button that removes its target for good (a panel made by InstantiateUIPrefab, for one).
#include "platform/core/Behaviour.h"

namespace fr {

class CloseForGood final : public Behaviour {
  FR_COMPONENT_NAMED(CloseForGood, "Guanbi")
 public:
  Ref<GameObject> targetObject;

  void guanb();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
