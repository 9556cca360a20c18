/*
 * Opens the window and its renderer, turns SDL's events into the engine's input, and shows draw
 * lists as frames. The constructor builds the drawer on the renderer and applies the display
 * settings last, once everything they touch exists. CollectInput maps the mouse into design
 * coordinates. The settings ApplyDisplay keeps also decide how long PaceFrame sleeps.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace fr::sdl {
namespace {

// Letters, digits and F1 to F12 map by offset, which needs each of those runs to be consecutive in
// KeyCode: SDLK_c lies 2 past SDLK_a and becomes A + 2. A key without a case becomes None, which
// CollectInput discards.
KeyCode KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

// Renumbers SDL's buttons, where middle is 2 and right is 3, to left 0, right 1, middle 2. Other
// buttons give -1, and CollectInput skips them.
int ButtonOf(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }

}  // namespace

SdlBackend::SdlBackend(const DisplaySettings& display, const FontFace& font) : display_(display) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (display.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // SDL draws and maps the mouse for the desktop's size as soon as the window is full screen, but only a
  // window manager would resize the window itself: open it covering the desktop, so the two agree without one.
  SDL_Rect at{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display.width, display.height};
  SDL_Rect bounds;
  // Asks for display 0, since there is no window yet whose display could be looked up. If its
  // bounds cannot be read, the configured size stays.
  if (display.fullScreen && SDL_GetDisplayBounds(0, &bounds) == 0) at = bounds;
  window_ = SDL_CreateWindow("Five Rows", at.x, at.y, at.w, at.h, flags);
  if (!window_) throw std::runtime_error(std::string("the window could not be opened: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    Log::Warning("no accelerated renderer ({0}); drawing in software", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    // The destructor does not run when a constructor throws, so the window is destroyed here by
    // hand.
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("no renderer for the window: ") + SDL_GetError());
  }
  drawer_ = std::make_unique<DrawListRenderer>(renderer_, font);
  audio_ = std::make_unique<SdlAudioDevice>();
  // Vsync was asked for above whatever the settings say; this call brings it, and the screen
  // saver, in line with them.
  ApplyDisplay(display);
}

SdlBackend::~SdlBackend() {
  // The drawer was built on the renderer and the renderer on the window, so each goes before what
  // it uses.
  audio_.reset();
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlBackend::CollectInput(std::uint64_t, std::vector<InputEvent>& events) {
  int pointsW = 0;
  int pointsH = 0;
  int pixelsW = 0;
  int pixelsH = 0;
  // The same sizes Present draws with; read again when the window changes size, so that the events after
  // the change map as the next frame is drawn.
  auto measure = [&] {
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  };
  measure();
  auto design = [&](int x, int y) {
    // SDL reports the mouse in window points, which differ from renderer pixels on a high-DPI
    // display, so the mapping needs both sizes.
    return Letterbox::DesignFromPoint(Vector2{static_cast<float>(x), static_cast<float>(y)}, pointsW, pointsH, pixelsW, pixelsH);
  };
  auto mouse = [&](InputEvent::Kind kind, int button, int x, int y) {
    InputEvent event;
    event.kind = kind;
    event.button = button;
    event.position = design(x, y);
    events.push_back(event);
  };
  auto key = [&](InputEvent::Kind kind, SDL_Keycode sym) {
    InputEvent event;
    event.kind = kind;
    event.key = KeyOf(sym);
    if (event.key != KeyCode::None) events.push_back(event);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_KEYDOWN:
        // A held key makes SDL repeat its key-down event; the repeats are left out, so one press
        // gives one KeyDown.
        if (!e.key.repeat) key(InputEvent::Kind::KeyDown, e.key.keysym.sym);
        break;
      case SDL_KEYUP:
        key(InputEvent::Kind::KeyUp, e.key.keysym.sym);
        break;
      case SDL_MOUSEMOTION:
        mouse(InputEvent::Kind::MouseMove, 0, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ButtonOf(e.button.button) >= 0) mouse(InputEvent::Kind::MouseDown, ButtonOf(e.button.button), e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (ButtonOf(e.button.button) >= 0) mouse(InputEvent::Kind::MouseUp, ButtonOf(e.button.button), e.button.x, e.button.y);
        break;
      case SDL_WINDOWEVENT:
        // Once focus is lost, the release of a held key may go to another window, so a release of
        // everything is queued instead.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back(InputEvent{InputEvent::Kind::ReleaseAll, KeyCode::None, 0, {}});
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
        break;
      default:
        break;
    }
  }
}

void SdlBackend::ApplyDisplay(const DisplaySettings& display) {
  // The comparison needs the old display_, and the full-screen flag must be read before the mode
  // changes below.
  const bool resize = DisplaySettings::ResizesWindow(display_, display);
  const bool leaving = resize && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  display_ = display;
  // SDL gives a negative index when the display is unknown; the first display then stands in.
  const int index = std::max(0, SDL_GetWindowDisplayIndex(window_));
  if (display.fullScreen && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
    // Where no window manager takes the window to full screen, SDL still takes the desktop's size for its
    // drawing and mouse mapping while the window keeps its own: cover the desktop first, so all three agree.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(index, &bounds) == 0) {
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
  }
  // Full screen is left before the size and position are set, so that they apply to the ordinary
  // window. It is then centred on the display it was covering, not on the first one.
  SDL_SetWindowFullscreen(window_, display.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (resize) SDL_SetWindowSize(window_, display.width, display.height);
  if (leaving) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(index), SDL_WINDOWPOS_CENTERED_DISPLAY(index));
  SDL_RenderSetVSync(renderer_, display.vSync ? 1 : 0);
  if (display.sleepTimeout == -1) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

DesktopSize SdlBackend::desktop() const {
  SDL_DisplayMode mode;
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) != 0) return {};
  return {mode.w, mode.h};
}

void SdlBackend::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("the address could not be opened: {0}", SDL_GetError());
}

void SdlBackend::Present(const std::vector<DrawItem>& items, const View& view) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  drawer_->Draw(items, view, w, h);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::PaceFrame() {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A refresh rate that cannot be read is passed on as 0.
  const int refresh = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 ? mode.refresh_rate : 0;
  const FramePacer::Clock::time_point now = FramePacer::Clock::now();
  const FramePacer::Clock::time_point deadline = pacer_.Deadline(now, FramePacer::Period(display_, refresh));
  // A deadline that is not in the future means there is nothing left to wait for, and the next
  // frame begins at once.
  if (deadline > now) std::this_thread::sleep_until(deadline);
}

}  // namespace fr::sdl
