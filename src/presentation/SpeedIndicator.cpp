/*
 * Shows the current time scale in a label, or a fixed text while time is stopped.
 */
#include "presentation/SpeedIndicator.h"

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
  const float scale = Time::timeScale();
  std::string shown = scale == 0.0f ? stoppedText : Format(format, scale);
  // Written only when the text differs, so an unchanged speed leaves the label untouched.
  if (label->text != shown) label->text = std::move(shown);
}

}  // namespace fr
