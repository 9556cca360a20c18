#include "presentation/info/SpeedIndicator.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace fr {

FR_REGISTER_COMPONENT(SpeedIndicator);

void SpeedIndicator::Fields(FieldVisitor& v) {
  Field(v, "label", label);
  Field(v, "format", format);
  Field(v, "stoppedText", stoppedText);
}

void SpeedIndicator::LateUpdate() {
  if (!label) return;
  // Every frame of the battle passes here; the text is made only when the speed changed.
  const float scale = Time::timeScale();
  if (shownScale_ && *shownScale_ == scale) return;
  label->text = scale == 0.0f ? stoppedText : Format(format, scale);
  shownScale_ = scale;
}

}  // namespace fr
