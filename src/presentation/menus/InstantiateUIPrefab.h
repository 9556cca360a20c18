#pragma once
// A button that opens a panel made from a template: the first click makes the copy (at localPosition,
// under parent when set), shows it and keeps it in `instance`; while that copy lives, a click shows it
// again instead of stacking another. Once it is destroyed, here or elsewhere, the next click makes a new
// one.
#include "platform/core/Behaviour.h"

namespace fr {

class InstantiateUIPrefab final : public Behaviour {
  FR_COMPONENT(InstantiateUIPrefab)
 public:
  Ref<GameObject> uiPrefab;
  Ref<Transform> parent;
  Ref<GameObject> instance;
  Vector3 localPosition{-3.0f, -92.5825f, 0.0f};

  void OnButtonClick();
  void DestroyInstance();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;

 private:
  GameObject* liveInstance() const;
};

}  // namespace fr
