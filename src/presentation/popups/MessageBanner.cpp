/*
 * Turns a refusal into a fading text box. A refusal raised by the board is matched to its text and
 * handed to Show, which restarts the age, restores full opacity and places the box at the pointer.
 * Update then runs the age on and hides the box at the end. The box's active state is the only
 * record that a message is showing.
 */
#include "presentation/popups/MessageBanner.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace fr {

FR_REGISTER_COMPONENT(MessageBanner);

void MessageBanner::Message::Fields(FieldVisitor& v) {
  Field(v, "reason", reason);
  Field(v, "text", text);
}

void MessageBanner::Fields(FieldVisitor& v) {
  Field(v, "messages", messages);
  Field(v, "box", box);
  Field(v, "label", label);
  Field(v, "showSeconds", showSeconds);
  Field(v, "fadeSeconds", fadeSeconds);
  Field(v, "above", above);
}

void MessageBanner::Awake() {
  if (!box) return;
  // The alphas are kept as they were set up, so that fading scales them: a half-transparent
  // background at 0.5 goes to 0.25 at half opacity instead of jumping to the text's level.
  for (Graphic* g : box->gameObject()->GetComponentsInChildren<Graphic>(true)) ownAlpha_.emplace_back(g, g->color.a);
}

void MessageBanner::Start() {
  subscription_ = Refusal::raised().Subscribe(this, [this](Refusal::Reason reason) {
    // With two entries for one reason, the first is used.
    const auto message = std::find_if(messages.begin(), messages.end(), [reason](const Message& m) { return m.reason == reason; });
    if (message != messages.end() && !message->text.empty()) Show(message->text);
  });
}

// The handler holds a bare this, so it must not stay subscribed after the banner is gone.
void MessageBanner::OnDestroy() { Refusal::raised().Unsubscribe(subscription_); }

void MessageBanner::Show(const std::string& text) {
  if (!box || !label) return;
  label->text = text;
  age_ = 0.0f;
  // An earlier message may have left the graphics partly faded. Opacity and place are both set
  // before the box is activated.
  SetOpacity(1.0f);
  PlaceAtPointer();
  box->gameObject()->SetActive(true);
}

void MessageBanner::Update() {
  if (!box || !box->gameObject()->activeSelf()) return;
  age_ += Time::unscaledDeltaTime();
  if (age_ >= showSeconds) {
    box->gameObject()->SetActive(false);
    return;
  }
  const float left = showSeconds - age_;
  // With 1.5 s shown and 0.5 s of fade, age 1.25 leaves 0.25 s, so opacity 0.5. A fade of zero
  // skips the division and keeps the box opaque until it is hidden.
  SetOpacity(fadeSeconds > 0.0f && left < fadeSeconds ? left / fadeSeconds : 1.0f);
}

void MessageBanner::PlaceAtPointer() {
  // The pointer counts from the top-left corner, the overlay from the bottom-left.
  const Vector2 pointer = Input::mousePosition();
  const Vector2 size = box->sizeDelta();
  const float y = Letterbox::kDesignHeight - pointer.y;
  const float over = y + above + size.y / 2;
  // Centre of the box, flipped when its top edge would leave the screen. For a height of 100,
  // above 70 and y 500, the centre is 620 and the top edge 670; if that exceeds the design height,
  // the centre becomes 380.
  const float centreY = over + size.y / 2 <= Letterbox::kDesignHeight ? over : y - above - size.y / 2;
  const float halfWidth = size.x / 2;
  // Keeps the whole box on screen. std::clamp needs its lower bound not above the upper, so the
  // box must be no larger than the design area.
  box->SetAnchoredPosition({std::clamp(pointer.x, halfWidth, Letterbox::kDesignWidth - halfWidth),
                            std::clamp(centreY, size.y / 2, Letterbox::kDesignHeight - size.y / 2)});
}

void MessageBanner::SetOpacity(float opacity) {
  for (auto& [graphic, alpha] : ownAlpha_) {
    if (graphic) graphic->color.a = alpha * opacity;
  }
}

}  // namespace fr
