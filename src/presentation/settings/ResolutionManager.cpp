/*
 * Finds or creates the one manager and passes window sizes to the screen. Callers test a size with
 * Fits first, because SetResolution applies what it is given unchecked.
 */
#include "presentation/settings/ResolutionManager.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Backend.h"

namespace fr {

FR_REGISTER_COMPONENT(ResolutionManager);

ResolutionManager::ResolutionManager()
    : supportedResolutions{{640, 360},   {854, 480},   {1024, 576},  {1280, 720},  {1366, 768}, {1600, 900},
                           {1920, 1080}, {2048, 1152}, {2560, 1440}, {3200, 1800}, {3840, 2160}} {}

ResolutionManager* ResolutionManager::Instance() {
  // The qualified name calls the base's lookup; a plain Instance() would call this function again.
  if (ResolutionManager* live = Singleton::Instance()) return live;
  if (!HasCurrentServices()) return nullptr;
  // An object already being destroyed can still be found, and adopting it would leave the
  // singleton pointing at something about to vanish.
  if (ResolutionManager* found = FindObjectOfType<ResolutionManager>(true); found && !found->dying()) {
    AdoptInstance(found);
    return found;
  }
  return GameObject::Create("ResolutionManager")->AddComponent<ResolutionManager>();
}

void ResolutionManager::SetResolution(int width, int height, bool fullscreen) { Screen::SetResolution(width, height, fullscreen); }

bool ResolutionManager::Fits(int width, int height) {
  return DisplaySettings::Fits(width, height, Screen::desktopWidth(), Screen::desktopHeight());
}

// On a 1366 x 768 desktop the default 1920 x 1080 does not fit, so the result is 1366 x 768.
std::pair<int, int> ResolutionManager::FallbackSize() {
  if (Fits(defaultWidth, defaultHeight)) return {defaultWidth, defaultHeight};
  return {Screen::desktopWidth(), Screen::desktopHeight()};
}

}  // namespace fr
