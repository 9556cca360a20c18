#pragma once
// Pages a strip of user interface sideways: the back button moves it left by moveDistance, one page on,
// and the forward button moves it right again. Each button is greyed out where the strip ends: forward
// at the start, back after maxBackward pages. OnPaged tells the page now shown (0 for the first).
// Content must give maxBackward: no default fits every strip, and a wrong one pages too far or not at all.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Fwd.h"

namespace fr {

class MoveUIObject final : public Behaviour {
  FR_COMPONENT(MoveUIObject)
 public:
  static constexpr int kUnset = -1;

  Ref<RectTransform> targetUIObject;
  float moveDistance = 0.0f;
  Ref<Button> forwardButton;
  Ref<Button> backButton;
  int backwardCount = 0;     // pages moved on from the start
  int maxBackward = kUnset;  // pages after the first
  Event<int> OnPaged;

  void MoveForward();
  void MoveBackward();

  void Fields(FieldVisitor& v) override;
  std::string CheckContent(const ProjectSettings& project) const override;
  void Methods(MethodBinder& m) override;
  void Start() override;
};

}  // namespace fr
