/*
 * Starts SDL, then SDL_ttf, then the PNG support of SDL_image in the constructor, and shuts them
 * down in the reverse order in the destructor.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace fr::sdl {

SdlSystem::SdlSystem(bool headless) {
  if (headless) {
    // SDL_Init reads these hints when it picks its drivers, so they have to be set before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  const Uint32 systems = headless ? SDL_INIT_VIDEO : SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS;
  if (SDL_Init(systems) != 0) throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  if (TTF_Init() != 0) {
    SDL_Quit();
    throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
  }
  IMG_Init(IMG_INIT_PNG);
}

DesktopSize SdlSystem::PrimaryDesktop() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
  return {mode.w, mode.h};
}

SdlSystem::~SdlSystem() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace fr::sdl
