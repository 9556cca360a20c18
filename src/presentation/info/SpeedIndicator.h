#pragma once
// Shows the speed the game runs at, beside the speed toggles: "×2", "×0.25", or the stopped text.
#include <optional>
#include <string>

#include "platform/content/Texts.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class SpeedIndicator final : public Behaviour {
  FR_COMPONENT(SpeedIndicator)
 public:
  Ref<Text> label;
  std::string format = "×{0}";
  std::string stoppedText = Shown("暂停");

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;

 private:
  std::optional<float> shownScale_;
};

}  // namespace fr
