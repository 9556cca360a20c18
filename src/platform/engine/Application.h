#pragma once
// The running application: orderly quit, web addresses, and the display requests the backend applies.
#include <string>

#include "platform/core/Event.h"
#include "platform/engine/Backend.h"

namespace fr {

class Application {
 public:
  // Quits after the current frame: OnApplicationQuit runs on every behaviour, `quitting` is raised and
  // the settings are saved.
  static void Quit();
  static bool isQuitRequested();
  static Event<>& quitting();

  // Opens an http or https address in the system browser; anything else is refused with a warning.
  static bool OpenURL(const std::string& url);
  static bool IsWebAddress(const std::string& url);

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

class Screen {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;

  static void SetResolution(int width, int height, bool fullScreen);
  static int width();
  static int height();
  static bool fullScreen();
  // The desktop's size; 0 when unknown (no window).
  static int desktopWidth();
  static int desktopHeight();
  static void SetFullScreen(bool fullScreen);
  // Whether frames are presented in step with the screen's refresh.
  static bool vSync();
  static void SetVSync(bool on);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
};

}  // namespace fr
