/*
 * Works out a run's starting values from the machine, the content folder from where the executable
 * lies and the display and font from the settings store, with a fallback for each.
 */
#include "app/Launch.h"

#include "platform/content/PlayerSettings.h"
#include "platform/sdl/SdlSystem.h"

namespace fr::app {

namespace fs = std::filesystem;

fs::path DefaultContent(const char* argv0) {
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  // When the link cannot be resolved, argv[0]'s folder serves; a bare command name has none, so
  // the search then starts from the working directory.
  const fs::path base = ec ? fs::path(argv0).parent_path() : exe.parent_path();
  const fs::path installed = base / ".." / "share" / "fiverows" / "content";
  if (fs::is_directory(installed)) return installed;
  return FIVEROWS_CONTENT_DIR;
}

DisplaySettings StoredDisplay(const std::string& configDir) {
  SettingsStore stored(configDir);
  stored.Load();
  DisplaySettings d;
  const int width = stored.GetInt("ScreenWidth", d.width);
  const int height = stored.GetInt("ScreenHeight", d.height);
  const DesktopSize desktop = sdl::SdlSystem::PrimaryDesktop();
  // Width and height are taken together or not at all.
  if (DisplaySettings::Fits(width, height, desktop.width, desktop.height)) {
    d.width = width;
    d.height = height;
  }
  d.fullScreen = stored.GetInt("IsFullScreen", 1) != 0;
  d.vSync = stored.GetInt("VSync", 1) != 0;
  return d;
}

std::string StoredFont(const std::string& configDir) {
  SettingsStore stored(configDir);
  stored.Load();
  return stored.GetString("FontFile", "");
}

}  // namespace fr::app
