/*
 * Connects the settings' screen controls to the stored values and to ResolutionManager. Start
 * fills the list, restores full-screen mode, then checks the stored size and applies it. Later
 * choices in the list arrive at ChangeResolution, which refuses or applies and stores them, and
 * the toggle goes through ToggleFullscreen. SelectSize moves the list to a size without raising a
 * change, so the two directions do not feed each other.
 */
#include "presentation/settings/Qpqh.h"

#include <charconv>
#include <string_view>

#include "platform/content/PlayerSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/ui/Selectable.h"
#include "presentation/settings/ResolutionManager.h"

namespace fr {

FR_REGISTER_COMPONENT(Qpqh);

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Accepts a number only when it fills the whole text: std::from_chars skips no leading blanks,
// hence the trim, and stops quietly at the first other character, hence the check of end. "12a" is
// refused, as are an empty text and a number too large for int.
bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc{} && end == s.data() + s.size();
}

// An option "W x H" as its two numbers; false when it is not one.
bool ParseOption(const std::string& option, int& width, int& height) {
  // "1920 x 1080" splits into "1920 " and " 1080", which ParseInt trims to 1920 and 1080.
  const std::size_t x = option.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(std::string_view(option).substr(0, x), width) && ParseInt(std::string_view(option).substr(x + 1), height);
}

}  // namespace

void Qpqh::Fields(FieldVisitor& v) {
  Field(v, "fullScreenToggle", fullScreenToggle);
  Field(v, "resolutionDropdown", resolutionDropdown);
}

void Qpqh::Methods(MethodBinder& m) {
  m.Method("InitializeResolutionDropdown", &Qpqh::InitializeResolutionDropdown);
  m.Method("ToggleFullscreen", &Qpqh::ToggleFullscreen);
}

void Qpqh::Start() {
  // Comes first because SelectSize below searches the options filled here.
  InitializeResolutionDropdown();
  const bool fullScreen = PlayerSettings::GetInt("IsFullScreen", 1) == 1;
  if (fullScreenToggle) {
    fullScreenToggle->SetIsOnWithoutNotify(fullScreen);
    fullScreenToggle->onValueChanged.AddListener([self = Ref<Qpqh>(this)](bool on) {
      if (self) self->ToggleFullscreen(on);
    });
  }
  // Set before the size, since ChangeResolution passes on the mode the screen reports.
  Screen::SetFullScreen(fullScreen);

  int width = PlayerSettings::GetInt("ScreenWidth", ResolutionManager::defaultWidth);
  int height = PlayerSettings::GetInt("ScreenHeight", ResolutionManager::defaultHeight);
  if (!ResolutionManager::Fits(width, height)) {
    const auto [w, h] = ResolutionManager::FallbackSize();
    Log::Warning("the stored resolution {0} x {1} does not fit the desktop; using {2} x {3}", width, height, w, h);
    width = w;
    height = h;
  }
  // Moves the list without a notification; the size itself is applied by the next call, which also
  // stores a fallback that fits in place of the refused size.
  SelectSize(width, height);
  ChangeResolution(width, height);
}

// Compares the numbers and not the text, so the spacing of an option does not matter. A size that
// is not in the list leaves the selection as it was.
void Qpqh::SelectSize(int width, int height) {
  if (!resolutionDropdown) return;
  for (std::size_t i = 0; i < resolutionDropdown->options.size(); ++i) {
    int w = 0;
    int h = 0;
    if (ParseOption(resolutionDropdown->options[i], w, h) && w == width && h == height) {
      resolutionDropdown->SetValueWithoutNotify(static_cast<int>(i));
      return;
    }
  }
}

void Qpqh::InitializeResolutionDropdown() {
  if (!resolutionDropdown) return;
  ResolutionManager* manager = ResolutionManager::Instance();
  if (!manager) return;
  resolutionDropdown->options.clear();
  // Options keep the order of supportedResolutions, because the listener below uses the chosen
  // index to look up the size there.
  for (const auto& [w, h] : manager->supportedResolutions) resolutionDropdown->options.push_back(Format("{0} x {1}", w, h));
  resolutionDropdown->RefreshShownValue();
  // This method is also bound by name and may run again; without the removal, each run would add
  // another listener. It also drops listeners that others put on this dropdown.
  resolutionDropdown->onValueChanged.RemoveAllListeners();
  resolutionDropdown->onValueChanged.AddListener([self = Ref<Qpqh>(this)](int index) {
    ResolutionManager* resolutions = ResolutionManager::Instance();
    // The manager is asked for again at the time of the choice, and the index is checked against
    // its list as it is then.
    if (!self || !resolutions || index < 0 || index >= static_cast<int>(resolutions->supportedResolutions.size())) return;
    const auto [w, h] = resolutions->supportedResolutions[static_cast<std::size_t>(index)];
    self->ChangeResolution(w, h);
  });
}

void Qpqh::ChangeResolution(int width, int height) {
  if (!ResolutionManager::Fits(width, height)) {
    Log::Warning("the resolution {0} x {1} does not fit the desktop; the screen stays at {2} x {3}", width, height, Screen::width(),
                 Screen::height());
    // The list already shows the refused choice, so it is put back to the size the screen still
    // has.
    SelectSize(Screen::width(), Screen::height());
    return;
  }
  if (ResolutionManager* manager = ResolutionManager::Instance()) manager->SetResolution(width, height, Screen::fullScreen());
  PlayerSettings::SetInt("ScreenWidth", width);
  PlayerSettings::SetInt("ScreenHeight", height);
}

void Qpqh::ToggleFullscreen(bool on) {
  PlayerSettings::SetInt("IsFullScreen", on ? 1 : 0);
  // Changes only the mode: the current width and height are passed back unchanged.
  if (ResolutionManager* manager = ResolutionManager::Instance()) manager->SetResolution(Screen::width(), Screen::height(), on);
}

}  // namespace fr
