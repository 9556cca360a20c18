#pragma once
// The settings' language: "语言 / Language", 中文 or English, stored as "Language" ("zh", the default, or
// "en") and shown at once: every text is looked up as it is drawn. The chosen language's button is lit,
// the other dimmed.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class LanguageSetting final : public Behaviour {
  FR_COMPONENT(LanguageSetting)
 public:
  Ref<Image> chineseButton;
  Ref<Image> englishButton;

  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;
  void OnEnable() override;

  void UseChinese() { Use("zh"); }
  void UseEnglish() { Use("en"); }
  void Use(const std::string& language);

  // Shows the stored language's texts; the game calls it as it starts.
  static void ApplyStored();

 private:
  void Light();
};

}  // namespace fr
