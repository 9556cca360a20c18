#pragma once
// The window sizes the settings offer, and the one way sizes reach the screen.
#include <utility>
#include <vector>

#include "platform/core/Singleton.h"

namespace fr {

class ResolutionManager final : public Singleton<ResolutionManager> {
  FR_COMPONENT(ResolutionManager)
 public:
  static constexpr int defaultWidth = 1920;
  static constexpr int defaultHeight = 1080;

  std::vector<std::pair<int, int>> supportedResolutions;

  ResolutionManager();

  // The live manager; else one found in the scene; else a new object "ResolutionManager" carrying one.
  static ResolutionManager* Instance();

  void SetResolution(int width, int height, bool fullscreen);
  // Whether the desktop can show a window of this size (any positive size when the desktop is unknown).
  static bool Fits(int width, int height);
  // The default size, or the desktop's own when the default is larger than the desktop.
  static std::pair<int, int> FallbackSize();
};

}  // namespace fr
