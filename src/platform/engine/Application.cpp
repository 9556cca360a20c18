/*
 * Static access to the current engine's quit state, display settings and backend. Display setters
 * write into the engine's stored settings and then call ApplyDisplay; most getters read those
 * settings back, while the desktop size comes from the backend. Web addresses are checked for
 * scheme, host and characters before the backend is asked to open one.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::isQuitRequested() { return Engine::Current().quitRequested(); }
Event<>& Application::quitting() { return Engine::Current().quittingEvent(); }

bool Application::IsWebAddress(const std::string& url) {
  std::string lower(url.size(), '\0');
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for bytes above 0x7F.
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0) hostStart = 8;
  else if (lower.rfind("http://", 0) == 0) hostStart = 7;
  else return false;
  if (hostStart >= url.size() || url[hostStart] == '/') return false;
  // No spaces or control characters: the address goes to another program as one argument.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("refused to open \"{0}\": only http and https addresses are opened", url);
    return false;
  }
  Engine::Current().backend().OpenUrl(url);
  return true;
}

int Application::targetFrameRate() { return Engine::Current().display().targetFrameRate; }

void Application::SetTargetFrameRate(int fps) {
  Engine::Current().display().targetFrameRate = fps;
  Engine::Current().ApplyDisplay();
}

void Screen::SetResolution(int w, int h, bool fullScreen) {
  DisplaySettings& d = Engine::Current().display();
  // Checked before anything is written, so a refused size leaves the mode unchanged as well.
  if (w <= 0 || h <= 0) {
    Log::Warning("ignored the resolution {0}x{1}: both sides must be positive", w, h);
    return;
  }
  // All three values are set before the single ApplyDisplay, so no half-changed mode is applied.
  d.width = w;
  d.height = h;
  d.fullScreen = fullScreen;
  Engine::Current().ApplyDisplay();
}

int Screen::width() { return Engine::Current().display().width; }
int Screen::height() { return Engine::Current().display().height; }
bool Screen::fullScreen() { return Engine::Current().display().fullScreen; }
int Screen::desktopWidth() { return Engine::Current().backend().desktop().width; }
int Screen::desktopHeight() { return Engine::Current().backend().desktop().height; }

void Screen::SetFullScreen(bool fullScreen) {
  Engine::Current().display().fullScreen = fullScreen;
  Engine::Current().ApplyDisplay();
}

bool Screen::vSync() { return Engine::Current().display().vSync; }

void Screen::SetVSync(bool on) {
  Engine::Current().display().vSync = on;
  Engine::Current().ApplyDisplay();
}

int Screen::sleepTimeout() { return Engine::Current().display().sleepTimeout; }

void Screen::SetSleepTimeout(int timeout) {
  Engine::Current().display().sleepTimeout = timeout;
  Engine::Current().ApplyDisplay();
}

}  // namespace fr
