#pragma once
// A button's scene switch: loads the scene with index scenenumber after delayTime seconds. While one is
// in a scene, the frame rate is capped at 280 (vsync, when on, keeps it to the screen) and the screen
// never dims.
#include "platform/core/Behaviour.h"

namespace fr {

class Zhuangchang final : public Behaviour {
  FR_COMPONENT(Zhuangchang)
 public:
  int scenenumber = 0;
  float delayTime = 0.0f;

  void SwitchScene();

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  Routine LoadAfterDelay();
};

}  // namespace fr
