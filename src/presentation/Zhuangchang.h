#pragma once
// A button's scene switch: loads the scene with index scenenumber after delayTime seconds. While one is
// in a scene, the frame rate is uncapped up to 280 and the screen never dims.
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
