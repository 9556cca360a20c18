#pragma once
// One bond's entry in the bond list: its picture, its code, the levels at which its effect grows (those
// its description in the info panel lists, so the two always agree) and "Lv. n", coloured by level. A level
// change applies the bond again through the registry; a click opens the bond info panel.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fwd.h"

namespace fr {

class Plantsx;

class BondItemUI final : public Behaviour {
  FR_COMPONENT(BondItemUI)
 public:
  Ref<Image> icon;
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> thresholdsText;  // the levels its description lists, e.g. "2/4/6/8"; optional
  Ref<Button> toggleUIButton;
  std::string bond;
  int level = 0;

  // Throws std::invalid_argument for an absent icon or bond, before anything shows.
  void Setup(const std::string& bondCode, const Sprite* picture, int startLevel);
  void UpdateLevel(int change);
  void UpdateUIAndApplyBondEffect();
  void OnToggleUIButtonClicked();
  void UpdateTextColor();
  // The first active plant, in scene order, whose bond list holds the code; bench plants included.
  static Plantsx* FindPlantWithBond(const std::string& bondCode);
  // "2/4/6/8" for a description with the lines "lv2:" … "lv8:" (either colon); empty without such lines.
  static std::string LevelsOf(const std::string& description);

  // Re-applies the bond of every active entry above level 0.
  static void ReapplyAllBonds();

  void Awake() override;
  void Fields(FieldVisitor& v) override;
  void Methods(MethodBinder& m) override;

 private:
  void ShowLevel();
};

}  // namespace fr
