#pragma once
// The full-screen toggle and the resolution list of the settings, stored as "IsFullScreen",
// "ScreenWidth" and "ScreenHeight" and applied when the scene starts. A size the desktop cannot show
// (not positive, or larger than the desktop) is refused with a warning: a stored one falls back to the
// default, a chosen one leaves the screen as it is.
#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class Qpqh final : public Behaviour {
  FR_COMPONENT(Qpqh)
 public:
  Ref<Toggle> fullScreenToggle;
  Ref<Dropdown> resolutionDropdown;

  void InitializeResolutionDropdown();
  void ChangeResolution(int width, int height);
  void ToggleFullscreen(bool on);

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void Start() override;

 private:
  void SelectSize(int width, int height);
};

}  // namespace fr
