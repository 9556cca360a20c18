/*
 * Shows one bond's entry and passes its level on to the registry. Setup and UpdateLevel both store
 * the level, redraw through ShowLevel and then apply the bond: a carrier is looked up among the
 * plants and handed to Jbuimanager with the level. Colours come from BondColorConfigManager and
 * the listed levels from the registry's description, each with a fallback, so an entry still shows
 * without either manager.
 */
#include "bonds/registry/BondItemUI.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "bonds/registry/BondColorConfigManager.h"
#include "bonds/registry/Jbuimanager.h"
#include "plants/Plantsx.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace fr {

FR_REGISTER_COMPONENT(BondItemUI);

namespace {

// Kept in the services rather than in an entry, so all entries share one flag and the missing
// manager is reported once, not at every redraw.
struct MissingColorManager {
  bool reported = false;
};

const Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void BondItemUI::Fields(FieldVisitor& v) {
  Field(v, "icon", icon);
  Field(v, "nameText", nameText);
  Field(v, "levelText", levelText);
  Field(v, "thresholdsText", thresholdsText);
  Field(v, "toggleUIButton", toggleUIButton);
  Field(v, "bond", bond);
  Field(v, "level", level);
}

void BondItemUI::Methods(MethodBinder& m) {
  m.Method("OnToggleUIButtonClicked", &BondItemUI::OnToggleUIButtonClicked);
  m.Method("UpdateLevel", &BondItemUI::UpdateLevel);
  m.Method("UpdateTextColor", &BondItemUI::UpdateTextColor);
  m.Method("UpdateUIAndApplyBondEffect", &BondItemUI::UpdateUIAndApplyBondEffect);
}

void BondItemUI::Awake() {
  if (!toggleUIButton) {
    Log::Warning("The toggle button of the bond entry is not assigned.");
    return;
  }
  // The listener holds a Ref and tests it, so a click arriving after the entry is gone does
  // nothing.
  toggleUIButton->onClick.AddListener([self = Ref<BondItemUI>(this)] {
    if (self) self->OnToggleUIButtonClicked();
  });
}

void BondItemUI::Setup(const std::string& bondCode, const Sprite* picture, int startLevel) {
  // Set before any drawing, because UpdateTextColor looks up both colours and levels by this code.
  bond = bondCode;
  if (!picture) throw std::invalid_argument("Icon cannot be null.");
  if (bondCode.empty()) throw std::invalid_argument("Bond cannot be null.");
  if (icon) icon->sprite = picture;
  if (nameText) nameText->text = bondCode;
  level = startLevel;
  ShowLevel();
  // An entry set up at level 0 is drawn but applies nothing.
  if (level > 0) UpdateUIAndApplyBondEffect();
}

void BondItemUI::UpdateLevel(int change) {
  // Clamped at zero: level 1 with a change of -3 gives 0. Level 0 is still applied below, so
  // remaining carriers have their effect set down to it.
  level = std::max(0, level + change);
  ShowLevel();
  UpdateUIAndApplyBondEffect();
}

void BondItemUI::ShowLevel() {
  if (levelText) levelText->text = Format("Lv. {0}", level);
  UpdateTextColor();
}

void BondItemUI::UpdateUIAndApplyBondEffect() {
  Jbuimanager* registry = Jbuimanager::Instance();
  if (!registry) {
    Log::Warning("Jbuimanager is not set up as a singleton.");
    return;
  }
  // Any carrier will do, since the registry extends the effect to the others. Without one, nothing
  // is applied and the panel's labels stay as they were.
  if (Plantsx* plant = FindPlantWithBond(bond)) {
    registry->UpdateUIForBond(bond, level, plant);
  } else {
    Log::Warning("No plant found with bond: {0} or level is less than 1.", bond);
  }
}

Plantsx* BondItemUI::FindPlantWithBond(const std::string& bondCode) {
  for (Plantsx* plant : FindObjectsOfType<Plantsx>()) {
    if (std::find(plant->bonds.begin(), plant->bonds.end(), bondCode) != plant->bonds.end()) return plant;
  }
  return nullptr;
}

void BondItemUI::OnToggleUIButtonClicked() {
  if (Jbuimanager* registry = Jbuimanager::Instance()) {
    registry->ShowBondInfo(bond, level);
  } else {
    Log::Warning("Jbuimanager is not set up as a singleton.");
  }
}

void BondItemUI::UpdateTextColor() {
  int gray = 2, yellow = 4, red = 8;  // for a bond without a configuration of its own
  if (const BondColorConfigManager* colors = BondColorConfigManager::Instance()) {
    int g = 0, y = 0, r = 0;
    if (colors->GetColorLevels(bond, g, y, r)) {
      std::tie(gray, yellow, red) = std::tie(g, y, r);
    } else {
      Log::Warning("No color config found for bond: {0}, using default values.", bond);
    }
  } else if (bool& reported = CurrentServices().Get<MissingColorManager>().reported; !reported) {
    // Without the colour manager the entries still count and show, in the default bands.
    Log::Warning("No BondColorConfigManager in the scene: bond entries use the default colour levels.");
    reported = true;
  }
  // Each threshold belongs to the higher band: with 2, 4 and 8, level 1 is gray, 2 to 3 white, 4
  // to 7 yellow, and 8 upwards red.
  const Color colour = level < gray ? kGray : level < yellow ? kWhite : level < red ? kYellow : kRed;
  if (nameText) nameText->color = colour;
  if (levelText) levelText->color = colour;
  if (!thresholdsText) return;
  std::string levels;
  if (const Jbuimanager* registry = Jbuimanager::Instance()) {
    // Searched directly because GetBondInfo would log a warning for an unknown code at every
    // redraw.
    if (const auto it = registry->bondInfos.find(bond); it != registry->bondInfos.end()) levels = LevelsOf(it->second.description);
  }
  // Without a description that lists levels, the colour bands are the best guide there is.
  thresholdsText->text = levels.empty() ? Format("{0}/{1}/{2}", gray, yellow, red) : levels;
}

// Works line by line: "lv2: a", "note", "lv10: b" gives "2/10".
std::string BondItemUI::LevelsOf(const std::string& description) {
  std::string levels;
  std::size_t start = 0;
  while (start <= description.size()) {
    std::size_t end = description.find('\n', start);
    if (end == std::string::npos) end = description.size();
    const std::string_view line(description.data() + start, end - start);
    // Moved on before the line is tested, so skipped lines advance too; after the last line it
    // passes the size and ends the loop.
    start = end + 1;
    if (!line.starts_with("lv")) continue;
    std::size_t digits = 2;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    const std::string_view rest = line.substr(digits);
    // At least one digit is required, so "lv:" is skipped. The wide colon is several bytes long,
    // hence the prefix test.
    if (digits > 2 && (rest.starts_with(":") || rest.starts_with("："))) {
      levels += (levels.empty() ? "" : "/") + std::string(line.substr(2, digits - 2));
    }
  }
  return levels;
}

void BondItemUI::ReapplyAllBonds() {
  for (BondItemUI* entry : FindObjectsOfType<BondItemUI>()) {
    if (entry->level > 0) entry->UpdateUIAndApplyBondEffect();
  }
}

}  // namespace fr
