#pragma once
// An object's glow: all its renderers fade towards a colour, something happens at the peak, and they fade
// back. Glows may overlap: the renderers' own colours are taken when no glow is running (a glow starting
// over another's tint must not take the tint for their colour), and the last glow to end puts them back.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Fwd.h"
#include "platform/core/Routine.h"

namespace fr {

class GlowTint {
 public:
  // A routine for the owning behaviour to start.
  Routine Run(GameObject* object, Color glow, float fadeIn, float fadeOut, std::function<void()> atPeak);
  // Deactivation stops the glows before they fade back: their tint must not stay behind.
  void Abandon();

 private:
  void Tint(Color glow, float t, bool towardsGlow);
  void RestoreOwnColours();

  std::vector<std::pair<Ref<SpriteRenderer>, Color>> ownColours_;
  int running_ = 0;
};

}  // namespace fr
