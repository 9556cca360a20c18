#pragma once
// Keeps one toggle's state for the whole run: the first manager stays across scene loads and later ones
// remove their objects. Others ask IsPrefabEnabled.
#include "platform/core/Singleton.h"
#include "platform/ui/Selectable.h"

namespace fr {

class ToggleManager final : public Singleton<ToggleManager, SingletonLifetime::Persistent> {
  FR_COMPONENT(ToggleManager)
 public:
  Ref<Toggle> toggle;

  bool IsPrefabEnabled() const { return toggle && toggle->isOn(); }

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  void OnToggleValueChanged(bool isOn);
};

}  // namespace fr
