/*
 * Switches the language of the texts and keeps the two buttons in step with it. Use stores the
 * choice, loads it and relights the buttons, while ApplyStored only loads what was stored and
 * needs no component.
 */
#include "presentation/settings/LanguageSetting.h"

#include "platform/content/PlayerSettings.h"
#include "platform/content/Texts.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"

namespace fr {

FR_REGISTER_COMPONENT(LanguageSetting);

namespace {
constexpr Color kLit{1, 1, 1, 1};
constexpr Color kDimmed{0.55f, 0.55f, 0.55f, 1};
}  // namespace

void LanguageSetting::Fields(FieldVisitor& v) {
  Field(v, "chineseButton", chineseButton);
  Field(v, "englishButton", englishButton);
}

void LanguageSetting::Methods(MethodBinder& m) {
  m.Method("UseChinese", &LanguageSetting::UseChinese);
  m.Method("UseEnglish", &LanguageSetting::UseEnglish);
}

// The language may have been set without this component, as ApplyStored does, so the buttons are
// lit anew on enabling.
void LanguageSetting::OnEnable() { Light(); }

void LanguageSetting::Use(const std::string& language) {
  PlayerSettings::SetString(Texts::kSetting, language);
  Texts::Use(language, Engine::Current().config().contentDir);
  // Must follow Texts::Use, because Light reads the language now in use and not the argument.
  Light();
}

void LanguageSetting::ApplyStored() {
  Texts::Use(PlayerSettings::GetString(Texts::kSetting, Texts::kChinese), Engine::Current().config().contentDir);
}

void LanguageSetting::Light() {
  const bool chinese = Texts::language() == Texts::kChinese;
  if (chineseButton) chineseButton->color = chinese ? kLit : kDimmed;
  if (englishButton) englishButton->color = chinese ? kDimmed : kLit;
}

}  // namespace fr
