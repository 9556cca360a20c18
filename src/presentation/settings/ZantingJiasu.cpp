/*
 * Turns toggle changes and the number keys into two flags, from which Speed derives the wanted
 * speed. Each change sets its flag first and then has GameSpeed apply the rule, which reads the
 * flag back through Speed. The time scale is never set here directly, so a stopped game stays
 * stopped.
 */
#include "presentation/settings/ZantingJiasu.h"

#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "presentation/settings/GameSpeed.h"

namespace fr {

FR_REGISTER_COMPONENT(ZantingJiasu);

void ZantingJiasu::Fields(FieldVisitor& v) {
  Field(v, "pauseToggle", pauseToggle);
  Field(v, "fastForwardToggle", fastForwardToggle);
  Field(v, "isPaused", isPaused);
  Field(v, "isFastForward", isFastForward);
}

void ZantingJiasu::Methods(MethodBinder& m) {
  m.Method("OnPauseToggleChanged", &ZantingJiasu::OnPauseToggleChanged);
  m.Method("OnFastForwardToggleChanged", &ZantingJiasu::OnFastForwardToggleChanged);
  m.Method("UpdateTimeScale", &ZantingJiasu::UpdateTimeScale);
}

void ZantingJiasu::Start() {
  // The listeners hold a Ref and test it, since a toggle may outlive this object.
  const Ref<ZantingJiasu> self(this);
  if (pauseToggle)
    pauseToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnPauseToggleChanged(on);
    });
  if (fastForwardToggle)
    fastForwardToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnFastForwardToggleChanged(on);
    });
}

void ZantingJiasu::Update() {
  if (Input::GetKeyDown(KeyCode::Alpha1)) Choose(false, false);
  if (Input::GetKeyDown(KeyCode::Alpha2)) Choose(false, true);
  if (Input::GetKeyDown(KeyCode::Alpha3)) Choose(true, false);
}

// Sets both flags, one after the other, and without a toggle calls its handler directly so the
// keys still work. Key 2 while slowed first clears the slow flag, then sets the fast one, ending
// at 2.
void ZantingJiasu::Choose(bool slow, bool fast) {
  // Through the toggles, so they show the speed the keys chose.
  if (pauseToggle) pauseToggle->SetIsOn(slow);
  else OnPauseToggleChanged(slow);
  if (fastForwardToggle) fastForwardToggle->SetIsOn(fast);
  else OnFastForwardToggleChanged(fast);
}

void ZantingJiasu::OnPauseToggleChanged(bool on) {
  // Must be set before UpdateTimeScale, or the old speed would be applied.
  isPaused = on;
  UpdateTimeScale();
}

void ZantingJiasu::OnFastForwardToggleChanged(bool on) {
  isFastForward = on;
  UpdateTimeScale();
}

float ZantingJiasu::Speed() const {
  // Tested first, so with both flags set the speed is 0.25 and not 2.
  if (isPaused) return slowScale;
  return isFastForward ? fastScale : 1.0f;
}

void ZantingJiasu::UpdateTimeScale() { GameSpeed::Apply(); }

}  // namespace fr
