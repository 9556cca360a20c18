#pragma once
// The menu's "继续游戏": shown only while a battle quit midway is kept, with the wave it reached. A click
// checks that the kept run can continue here and asks for it by event; one that cannot is moved aside and
// the button gives way to a message saying why.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class ContinueButton final : public Behaviour {
  FR_COMPONENT(ContinueButton)
 public:
  Ref<Text> label;
  std::string labelFormat = "继续游戏 {0}";  // {0}: the wave reached
  Ref<Text> message;                         // hidden until a kept run is refused
  std::string damagedText;                   // the refusals' messages
  std::string otherVersionText;
  std::string otherContentText;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

  void Continue();
};

}  // namespace fr
