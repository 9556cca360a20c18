#pragma once
// What a run starts from beyond its command line: the content folder beside the executable, and the
// display and font the player stored.
#include <filesystem>
#include <string>

#include "platform/engine/Backend.h"

namespace fr::app {

// The installed content (<prefix>/share/fiverows/content beside <prefix>/bin) or else the source tree's.
std::filesystem::path DefaultContent(const char* argv0);
// The display a window opens with: the stored one, or 1920x1080 full screen with vsync. A stored size the
// desktop cannot show opens at the default; the scene's resolution setting reports and replaces it.
DisplaySettings StoredDisplay(const std::string& configDir);
// A font file the player chose once, kept as the setting "FontFile"; empty when none.
std::string StoredFont(const std::string& configDir);

}  // namespace fr::app
