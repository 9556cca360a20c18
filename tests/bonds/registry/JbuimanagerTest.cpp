/*
 * Checks the registry of bond records in its two roles: filling and toggling the information
 * panel, and attaching a bond's effect to the plants that carry it. A click on an entry fills the
 * labels and flips the panel, whereas a level change refills the labels and passes the new level
 * to the carriers but leaves the panel as it was. Carriers are found in the scene, not among the
 * placed plants, so benched and removed ones are reached too. Tests that show the panel twice must
 * hide it in between, because showing is a toggle.
 */
#include <gtest/gtest.h>

#include "bonds/BondFixture.h"
#include "plants/Zwjc.h"

namespace fr::test {
namespace {

using JbuimanagerTest = BondFixture;

TEST_F(JbuimanagerTest, AnUnknownCodeYieldsAnEmptyRecordAndAnEmblemOfItAppliesNothing) {
  const BondInfo info = registry->GetBondInfo("彩虹");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No information found for bond code: 彩虹"));
  EXPECT_TRUE(info.name.empty());
  EXPECT_TRUE(info.effectType.empty());
  EXPECT_FALSE(info.showAddPower);
  Plantsx* plant = MakePlant("1001", {});
  // The count before the bond is added is the baseline: an effect attached by mistake would raise
  // it.
  const std::size_t components = plant->gameObject()->components().size();
  plant->AddBond("彩虹");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No effect type defined for bond: 彩虹"));
  EXPECT_EQ(plant->gameObject()->components().size(), components);

  // The first lookup logged the same warning, so without clearing, the check below would pass on
  // the old message.
  log.Clear();
  registry->ShowBondInfo("彩虹", 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No information found for bond code: 彩虹"));
  EXPECT_FALSE(panel->activeSelf()) << "an unknown code neither fills nor toggles the panel";
  EXPECT_TRUE(registry->nameText->text.empty());
}

TEST_F(JbuimanagerTest, AClickedEntryFillsAndShowsThePanelAndAnyPressHidesIt) {
  EXPECT_FALSE(panel->activeSelf()) << "hidden when first ticked";
  Place("5004", {"吞噬", "肉盾"});
  // A second code with 肉盾 takes that bond to level 2, while 吞噬 stays at 1; the labels must show
  // the level of the entry clicked.
  Place("1002", {"肉盾"});
  Entry("吞噬")->OnToggleUIButtonClicked();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(registry->isUIEnabled);
  EXPECT_EQ(registry->nameText->text, "吞噬");
  EXPECT_EQ(registry->descriptionText->text, "lv1：每吞掉一个僵尸增加1点攻击力(也会影响到新诞生的大嘴花上)");
  EXPECT_EQ(registry->levelText->text, "Lv. 1");
  EXPECT_EQ(registry->requiredPlantText->text, "所需植物: 大嘴花");
  EXPECT_EQ(registry->addPowerText->text, "增加的攻击力：0") << "nothing devoured yet";
  EXPECT_TRUE(registry->addPowerText->gameObject()->activeSelf());

  MouseDown(0, {1800, 900});
  Step();
  EXPECT_FALSE(panel->activeSelf()) << "a press anywhere hides the panel";
  EXPECT_FALSE(registry->isUIEnabled);
  // The button is released and a frame run so that the press is over before the next entry is
  // clicked.
  MouseUp(0, {1800, 900});
  Step();

  // Raises the devour counter from 0 to 1. The label picks this up only when it is next filled,
  // which happens at the last click even though that click hides the panel.
  Zwjc::Instance()->IncreaseAddPower();
  Entry("肉盾")->OnToggleUIButtonClicked();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(registry->nameText->text, "肉盾");
  EXPECT_EQ(registry->levelText->text, "Lv. 2");
  EXPECT_EQ(registry->requiredPlantText->text, "所需植物: \n坚果 地刺 大蒜 火炬树桩 肉盾纹章");
  EXPECT_FALSE(registry->addPowerText->gameObject()->activeSelf()) << "only the devour bond shows the bonus";
  Entry("吞噬")->OnToggleUIButtonClicked();
  EXPECT_FALSE(panel->activeSelf()) << "without the press between, a second click toggles it off";
  EXPECT_EQ(registry->addPowerText->text, "增加的攻击力：1");
}

TEST_F(JbuimanagerTest, ALevelChangeRefillsTheLabelsWithoutShowingOrHidingThePanel) {
  Place("1005", {"投手"});
  Place("1001", {"射手"});
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "panel shown" : "panel hidden");
    // Filling the labels with 投手 first means that 射手 can appear in them only through the level
    // change below.
    registry->ShowBondInfo("投手", 1);
    // Showing has just toggled the panel on, so one more toggle gives the hidden case. The toggle
    // at the end of the shown pass likewise hands the next pass a hidden panel.
    if (!shown) registry->ToggleUI();
    ASSERT_EQ(panel->activeSelf(), shown);
    // 1001 already counts, so the first pass adds a second code and reaches level 2, and the
    // second pass adds a third.
    Place(shown ? "2002" : "3001", {"射手"});
    EXPECT_EQ(panel->activeSelf(), shown);
    EXPECT_EQ(registry->isUIEnabled, shown);
    EXPECT_EQ(registry->nameText->text, "射手");
    EXPECT_EQ(registry->levelText->text, shown ? "Lv. 2" : "Lv. 3");
    if (shown) registry->ToggleUI();
  }
}

// The devour and money bonds work through managers of their own: their level changes are expected and
// say nothing, while the labels still follow them.
TEST_F(JbuimanagerTest, BondsWhoseEffectLivesElsewhereChangeLevelQuietlyAndAttachNothing) {
  for (const char* bond : {"吞噬", "金钱"}) {
    SCOPED_TRACE(bond);
    log.Clear();
    // Both plants exist before either is placed, so the component count is taken before any level
    // change could attach something.
    Plantsx* first = MakePlant("5004", {bond});
    Plantsx* second = MakePlant("5005", {bond});
    const std::size_t components = first->gameObject()->components().size();
    bonds->OnPlantPlaced(first, true);
    bonds->OnPlantPlaced(second, true);
    EXPECT_EQ(registry->nameText->text, bond);
    EXPECT_EQ(registry->levelText->text, "Lv. 2") << "the labels follow the level change";
    for (Plantsx* plant : {first, second}) EXPECT_EQ(plant->gameObject()->components().size(), components) << plant->name();
    bonds->OnPlantRemoved(second);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    bonds->OnPlantRemoved(first);
  }
}

// Every plant carrying the bond gets its effect and the new level, not only the one found first.
TEST_F(JbuimanagerTest, ALevelChangeReachesEveryCarrier) {
  // Made but not placed: it adds nothing to the level, yet it carries the bond and must receive
  // the effect. That is why the level below is 2 although three codes carry 射手.
  Plantsx* benched = MakePlant("4001", {"射手"}, "Benched");
  Plantsx* peaShooter = Place("1001", {"射手"});
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Trying to add component of type TestBondSs to plant: Benched"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Successfully added component of type TestBondSs to plant: Benched"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Successfully added component of type TestBondSs to plant: Plant 1001"));
  Plantsx* icePea = Place("2002", {"射手"});
  Plantsx* other = MakePlant("9999", {"绿叶"});
  for (Plantsx* carrier : {benched, peaShooter, icePea}) {
    ASSERT_NE(EffectOf<ShooterEffect>(carrier), nullptr) << carrier->name();
    EXPECT_EQ(EffectOf<ShooterEffect>(carrier)->level, 2) << carrier->name();
  }
  EXPECT_EQ(EffectOf<ShooterEffect>(other), nullptr);
  // Applied once when it took the bond to level 1 and again when 2002 took it to 2.
  EXPECT_EQ(EffectOf<ShooterEffect>(peaShooter)->applied, 2) << "once per level change";
  EXPECT_EQ(BondItemUI::FindPlantWithBond("射手"), benched) << "the first in scene order, bench included";

  BondItemUI::ReapplyAllBonds();
  // This plant arrived with the change to level 2 and was applied once; reapplying makes it 2
  // without any level change.
  EXPECT_EQ(EffectOf<ShooterEffect>(icePea)->applied, 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// When the last kind leaves, the carriers are told level 0, so none keeps the effect.
TEST_F(JbuimanagerTest, TheLastKindLeavingBringsEveryCarrierToLevelZero) {
  Plantsx* peaShooter = Place("1001", {"射手"});
  Plantsx* icePea = Place("2002", {"射手"});
  // Removal here only tells the bond system; the plant object stays in the scene with its bond, so
  // it still hears of level 1 now and of level 0 later.
  bonds->OnPlantRemoved(icePea);
  EXPECT_EQ(EffectOf<ShooterEffect>(icePea)->level, 1) << "the bond is still active at level 1";
  bonds->OnPlantRemoved(peaShooter);
  EXPECT_EQ(Entry("射手"), nullptr);
  for (Plantsx* carrier : {peaShooter, icePea}) EXPECT_EQ(EffectOf<ShooterEffect>(carrier)->level, 0) << carrier->name();
}

TEST_F(JbuimanagerTest, AnEffectThatCannotBeAttachedIsReportedAndNothingIsApplied) {
  // The record has to change before the plant is placed, since placing it is what looks up the
  // effect type and tries to attach it.
  registry->bondInfos.find("射手")->second.effectType = "NoSuchEffect";
  Plantsx* plant = Place("1001", {"射手"});
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Trying to add component of type NoSuchEffect to plant: Plant 1001"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to add component of type NoSuchEffect to plant: Plant 1001"));
  EXPECT_FALSE(log.Contains(LogLevel::Info, "Successfully added component of type NoSuchEffect to plant: Plant 1001"));
  EXPECT_EQ(plant->gameObject()->GetComponent("NoSuchEffect"), nullptr);
  EXPECT_EQ(Entry("射手")->level, 1) << "the bond still shows";
}

TEST_F(JbuimanagerTest, MissingPartsOfThePanelAreReported) {
  Place("1001", {"射手"});
  registry->levelText.Reset();
  log.Clear();
  registry->ShowBondInfo("射手", 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Some UI elements are not assigned in Jbuimanager."));
  EXPECT_TRUE(panel->activeSelf()) << "the toggle still happens";
  registry->uiPanel.Reset();
  // Without a panel the toggle gives up before flipping its flag, so the flag keeps the true left
  // by the showing above.
  registry->ToggleUI();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI Panel is not assigned in Jbuimanager."));
  EXPECT_TRUE(registry->isUIEnabled) << "nothing changed";

  // With the registry gone, an entry must get through both a click and a level update, and report
  // the missing instance.
  Destroy(registry->gameObject());
  Step();
  Entry("射手")->OnToggleUIButtonClicked();
  Entry("射手")->UpdateLevel(0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Jbuimanager is not set up as a singleton."));
}

TEST_F(JbuimanagerTest, ADuplicateRegistryGoesAndTheDevourCounterIsMadeOnce) {
  GameObject* second = Instantiate(Resources::Load<GameObject>("Registry"));
  // Read before the step, because the duplicate is gone once the frame has run.
  EXPECT_EQ(second->GetComponent<Jbuimanager>()->bondInfos.size(), 17u) << "it still fills its registry";
  Step();
  EXPECT_EQ(Jbuimanager::Instance(), registry);
  EXPECT_EQ(FindObjectsOfType<Jbuimanager>().size(), 1u);

  // The counter does not exist until it is first asked for; that call creates its object, and
  // later calls return the same one.
  EXPECT_EQ(GameObject::Find("Zwjc Singleton"), nullptr);
  Zwjc* counter = Zwjc::Instance();
  EXPECT_EQ(counter->gameObject()->name, "Zwjc Singleton");
  EXPECT_EQ(Zwjc::Instance(), counter);
  EXPECT_EQ(FindObjectsOfType<Zwjc>().size(), 1u);
}

}  // namespace
}  // namespace fr::test
