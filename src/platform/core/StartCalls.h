#pragma once
// Calls bound in content when the scene starts (on this behaviour's first tick), such as starting the
// battle.
#include "platform/core/Behaviour.h"
#include "platform/ui/UIEvent.h"

namespace fr {

class StartCalls final : public Behaviour {
  FR_COMPONENT(StartCalls)
 public:
  UIEvent<> onStart;
  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Start() override;
};

// Switches its own object on or off, for controls bound in content (a panel's close button).
class ObjectSwitch final : public Behaviour {
  FR_COMPONENT(ObjectSwitch)
 public:
  void SetActive(bool active);
  void Methods(MethodBinder& m) override;
};

}  // namespace fr
