/*
 * Fades an object's sprite renderers to a colour and back, one step per frame. Run counts itself
 * in running_, and overlapping runs share one list of own colours.
 */
#include "shared/GlowTint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace fr {

Routine GlowTint::Run(GameObject* object, Color glow, float fadeIn, float fadeOut, std::function<void()> atPeak) {
  if (running_++ == 0) {
    ownColours_.clear();
    for (SpriteRenderer* r : object->GetComponentsInChildren<SpriteRenderer>(true)) {
      ownColours_.emplace_back(Ref<SpriteRenderer>(r), r->material().color);
    }
  }
  // With fadeIn 0.5, t = 0.25 tints halfway; a fadeIn of 0 skips the loop, so nothing divides by
  // zero.
  for (float t = 0.0f; t < fadeIn; t += Time::deltaTime()) {
    Tint(glow, Mathf::Clamp01(t / fadeIn), true);
    co_await NextFrame{};
  }
  atPeak();
  for (float t = 0.0f; t < fadeOut; t += Time::deltaTime()) {
    Tint(glow, Mathf::Clamp01(t / fadeOut), false);
    co_await NextFrame{};
  }
  if (--running_ == 0) RestoreOwnColours();
}

// Zeroing the count makes the next Run collect the renderers and colours afresh.
void GlowTint::Abandon() {
  if (running_ == 0) return;
  RestoreOwnColours();
  running_ = 0;
}

void GlowTint::Tint(Color glow, float t, bool towardsGlow) {
  for (auto& [renderer, own] : ownColours_) {
    if (renderer) renderer->material().color = towardsGlow ? Color::Lerp(own, glow, t) : Color::Lerp(glow, own, t);
  }
}

void GlowTint::RestoreOwnColours() {
  for (auto& [renderer, own] : ownColours_) {
    if (renderer) renderer->material().color = own;
  }
}

}  // namespace fr
