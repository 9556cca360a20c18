#pragma once
// Assets: read-only data loaded from the content folder by path and shared by every user. Fields hold
// them as `const Sprite*` (or AudioClip, AnimatorController); content names them by their path below
// the kind's folder, without the extension:
//   sprites/<path>.svg      with an optional sprites/<path>.json {"pivot": [x, y], "size": [w, h]}
//   sounds/<path>.wav
//   animations/<path>.json  an animator controller, see Animator.h
#include <string>

#include "platform/core/Math.h"

namespace fr {

enum class AssetKind { Sprite, Sound, Animation };

struct Asset {
  virtual ~Asset() = default;
  std::string path;  // below its kind's folder, without the extension
};

// A picture. Size is in world units (the SVG's pixels at 100 per unit unless the sidecar says otherwise);
// the pivot is the point the object's position stands on, as a fraction of the size from the bottom left.
struct Sprite final : Asset {
  static constexpr AssetKind kKind = AssetKind::Sprite;
  std::string file;  // the SVG, for the renderer
  Vector2 size{1.0f, 1.0f};
  Vector2 pivot{0.5f, 0.5f};
};

// A sound; headless runs need only its length.
struct AudioClip final : Asset {
  static constexpr AssetKind kKind = AssetKind::Sound;
  std::string file;     // the WAV, for the audio device
  float length = 0.0f;  // seconds
  int channels = 0;
  int frequency = 0;
};

}  // namespace fr
