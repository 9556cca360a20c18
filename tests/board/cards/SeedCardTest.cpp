/*
 * Drives seed cards through their states, Cooling, WaitingSun, Ready and WaitingPlant, by
 * advancing time, changing the sun total and sending mouse input. The first fixture builds a store
 * of two small templates and one card on the test board; a click on a ready card creates a
 * preview, and a left press hands that preview to the board, after which the card takes its price
 * and cools again. The second fixture runs the shipped skirmish scene, so the layout, names and
 * prices there are part of what is tested. Input and state changes need a Step before their effect
 * is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/BoardFixture.h"
#include "board/cards/Card.h"
#include "board/cards/PlantManager.h"
#include "board/sun/SunValue.h"
#include "board/sun/SunValueManager.h"
#include "platform/core/Time.h"
#include "shared/RunStatistics.h"

namespace fr::test {
namespace {

// The board, its positions, the bonds and the sun manager come from BoardFixture; this adds the
// plant store, a speaker and one card wired to them.
class SeedCardTest : public BoardFixture {
 protected:
  void SetUp() override {
    // Written before the base SetUp runs, so that Resources::Load can find both templates by name
    // afterwards. Only Pea has a bond, and Row1 is the layer a planted preview must return to.
    files.Write("templates/Pea.json", R"({"name": "Pea", "components": [
      {"type": "SpriteRenderer", "sortingLayer": "Row1"},
      {"type": "Plantsx", "plantCode": "1001", "bonds": ["射手"]}]})");
    files.Write("templates/Nut.json", R"({"name": "Nut", "components": [
      {"type": "SpriteRenderer", "sortingLayer": "Row1"}, {"type": "Plantsx", "plantCode": "1003"}]})");
    BoardFixture::SetUp();
    clickClip.path = "click";
    store = Add<PlantManager>(Make("Plants"));
    // The order is what plantIndex refers to: 0 is Pea, 1 is Nut, and 2 is the first index outside
    // the store.
    store->plantPrefabs.emplace_back(Resources::Load<GameObject>("Pea"));
    store->plantPrefabs.emplace_back(Resources::Load<GameObject>("Nut"));
    speaker = Add<AudioSource>(Make("Speaker"));
    // Without sun the card cannot become ready by itself; a test has to grant it.
    sun->totalValue = 0;
    card = MakeCard(0);
    Step();
    // Drops what the setup logged, so a test that searches the log finds only its own entries.
    log.Clear();
  }

  // Needs store, sun and speaker to be set already. Each call points light, gray and mask at the
  // new card's parts, so after a second call they no longer describe the card made in SetUp.
  Card* MakeCard(int index) {
    GameObject* c = Make("Card");
    light = Make("Light", c);
    gray = Make("Gray", c);
    mask = Add<Image>(Make("Mask", c));
    auto* script = Add<Card>(c);
    script->plantManager.Reset(store);
    script->plantIndex = index;
    script->ui_cardLight.Reset(light);
    script->ui_cardGray.Reset(gray);
    script->ui_cardMask.Reset(mask);
    script->sunValueManager.Reset(sun);
    script->audioSource.Reset(speaker);
    script->clickSound = &clickClip;
    return script;
  }

  // A card that has cooled down with enough sun: ready.
  void MakeReady(int sunTotal = 6) {
    sun->totalValue = sunTotal;
    // Just past the 7.5 s cooldown.
    AdvanceSeconds(7.6);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(card->cardState, CardState::Ready);
  }
  // The move, the press and the release each get a frame, so the preview has reached the position
  // before the button goes down. Button 0 plants, button 1 cancels.
  void Press(int button, Vector2 at) {
    MouseMove(at);
    Step();
    MouseDown(button, at);
    Step();
    MouseUp(button, at);
    Step();
  }

  // The card is given its address, so the clip has to outlive the card.
  AudioClip clickClip;
  PlantManager* store = nullptr;
  AudioSource* speaker = nullptr;
  Card* card = nullptr;
  GameObject* light = nullptr;
  GameObject* gray = nullptr;
  Image* mask = nullptr;
};

TEST_F(SeedCardTest, ANewCardDrainsItsMaskForItsCooldownThenShowsTheSun) {
  EXPECT_EQ(card->cardState, CardState::Cooling);
  EXPECT_TRUE(mask->gameObject()->activeSelf());
  EXPECT_TRUE(gray->activeSelf());
  EXPECT_FALSE(light->activeSelf());
  // Half of 7.5 s, so the mask is half drained: 1 - 3.75 / 7.5 = 0.5. The tolerance covers the
  // frame already run in SetUp.
  AdvanceSeconds(3.75);
  EXPECT_NEAR(mask->fillAmount, 0.5f, 0.01f);
  AdvanceSeconds(3.8);
  EXPECT_EQ(card->cardState, CardState::WaitingSun) << "no sun: grey";
  EXPECT_FALSE(mask->gameObject()->activeSelf());
  EXPECT_TRUE(gray->activeSelf());
  sun->totalValue = 6;
  // The price of 6 is compared with the total every frame, so one Step is enough in either
  // direction.
  Step();
  EXPECT_EQ(card->cardState, CardState::Ready);
  EXPECT_TRUE(light->activeSelf());
  EXPECT_FALSE(gray->activeSelf());
  sun->totalValue = 5;
  Step();
  EXPECT_EQ(card->cardState, CardState::WaitingSun) << "spent below the price: grey again";
}

TEST_F(SeedCardTest, PlacingOnAFreeFieldPositionPlantsThroughTheBoardAndCoolsDown) {
  MakeReady(6);
  card->OnPointerClick();
  EXPECT_EQ(card->cardState, CardState::WaitingPlant);
  EXPECT_TRUE(card->WantPlace());
  ASSERT_TRUE(card->previewPlant);
  EXPECT_EQ(LayerOf(card->previewPlant.get()), "Follow") << "the preview does not fight";
  ASSERT_FALSE(backend.audio().recent().empty());
  EXPECT_EQ(backend.audio().recent().back().clip, "click");
  // Kept because the card lets go of previewPlant on planting; the checks below then show that the
  // preview itself became the plant, not a second copy.
  GameObject* preview = card->previewPlant.get();
  MouseMove(Screen(field[3]));
  Step();
  EXPECT_NEAR(preview->transform()->position().x, field[3]->position().x, 1e-4f) << "the preview follows the mouse";
  Press(0, Screen(field[3]));

  EXPECT_EQ(preview->transform()->parent(), field[3]);
  EXPECT_EQ(LayerOf(preview), "Row1");
  EXPECT_TRUE(board->IsPlanted(preview));
  EXPECT_EQ(board->plantedPlantTypes.at("1001"), 1);
  EXPECT_EQ(bonds->BondLevel("射手"), 1) << "its bonds count";
  EXPECT_FALSE(card->previewPlant);
  EXPECT_FALSE(card->WantPlace());
  EXPECT_EQ(sun->totalValue, 0);
  EXPECT_EQ(RunStatistics::Current().sunSpent, 6);
  EXPECT_EQ(RunStatistics::Current().seedCardsPlaced, 1);
  EXPECT_EQ(card->cardState, CardState::Cooling);
  // The timer counts up, so a value near 0 means the cooldown has started afresh.
  EXPECT_LT(card->cdTimer, 0.1f);
  EXPECT_TRUE(mask->gameObject()->activeSelf());
}

TEST_F(SeedCardTest, APressThatIsNoLegalPlantingKeepsThePlacementPendingAndFree) {
  board->PlantOnField(Instantiate(Resources::Load<GameObject>("Nut")), field[1]);
  GameObject* other = MakePlant("2001", field[2]);
  // Standing a plant on the field does not register its code; this call does. With Nut's 1003 and
  // this 2001 planted, Pea's 1001 would be the third code.
  board->NotifyPlantPlaced(other, field[2]);  // two codes: the level's limit
  MakeReady(6);
  card->OnPointerClick();
  GameObject* preview = card->previewPlant.get();
  struct Case {
    const char* what;
    Vector2 at;
  };
  // The cases share one pending placement, so each also shows that the refusal before it did not
  // use the placement up.
  for (const Case& c : {Case{"an occupied field position", Screen(field[1])}, Case{"a bench position", Screen(benchPositions[0])},
                        Case{"off the board", Vector2{960, 1000}}, Case{"a free position, but a third code", Screen(field[4])}}) {
    Press(0, c.at);
    EXPECT_TRUE(card->WantPlace()) << c.what;
    EXPECT_EQ(card->previewPlant.get(), preview) << c.what;
    EXPECT_EQ(sun->totalValue, 6) << c.what;
    EXPECT_EQ(card->cardState, CardState::WaitingPlant) << c.what;
  }
  EXPECT_EQ(PlantingSystem::PlantOn(field[4]), nullptr);
  // The cancel is pressed over a free position and still plants nothing. No sun was taken, so the
  // card is Ready again at once.
  Press(1, Screen(field[4]));
  EXPECT_FALSE(card->WantPlace());
  EXPECT_EQ(card->cardState, CardState::Ready);
  EXPECT_EQ(RunStatistics::Current().seedCardsPlaced, 0);
}

TEST_F(SeedCardTest, OnlyAReadyCardStartsAPlacementAndCancellingKeepsTheCooldown) {
  // More than the price, so only the cooldown can be what stops the click.
  sun->totalValue = 20;
  card->OnPointerClick();
  EXPECT_EQ(card->cardState, CardState::Cooling) << "a click while cooling does nothing";
  EXPECT_FALSE(card->WantPlace());
  AdvanceSeconds(2.0);
  Press(1, Screen(field[0]));
  EXPECT_EQ(card->cardState, CardState::Cooling) << "a cancel with nothing pending changes nothing";
  // About 2 s have passed; a cancel that restarted the cooldown would have put the timer back near
  // 0.
  EXPECT_GT(card->cdTimer, 1.9f);

  sun->totalValue = 0;
  AdvanceSeconds(6.0);
  ASSERT_EQ(card->cardState, CardState::WaitingSun);
  card->OnPointerClick();
  EXPECT_FALSE(card->WantPlace()) << "without the sun for it, no placement";
  Press(1, Screen(field[0]));
  EXPECT_EQ(card->cardState, CardState::WaitingSun);
}

TEST_F(SeedCardTest, SunSpentWhileThePreviewFollowsIsCheckedWhenThePlantGoesDown) {
  MakeReady(6);
  card->OnPointerClick();
  // The click needed 6 and had it; 3 are left at the press. The price is checked again there, so
  // the total stays at 3 and the placement stays pending.
  sun->Spend(3);
  Press(0, Screen(field[0]));
  EXPECT_EQ(PlantingSystem::PlantOn(field[0]), nullptr);
  EXPECT_EQ(sun->totalValue, 3);
  EXPECT_TRUE(card->WantPlace());
  Press(1, Screen(field[0]));
  EXPECT_FALSE(card->WantPlace());
  EXPECT_EQ(card->cardState, CardState::WaitingSun) << "back to ready, and at once grey for the missing sun";
}

TEST_F(SeedCardTest, AZeroCooldownNeverDividesByZero) {
  Card* quick = MakeCard(1);
  // Set before the card's first frame. A fill worked out as 0 / 0 would be NaN, which the isnan
  // check would catch.
  quick->cdTime = 0.0f;
  sun->totalValue = 6;
  Step(2);
  EXPECT_EQ(quick->cardState, CardState::Ready);
  EXPECT_FALSE(std::isnan(mask->fillAmount));
  quick->OnPointerClick();
  Press(0, Screen(field[5]));
  EXPECT_NE(PlantingSystem::PlantOn(field[5]), nullptr);
  EXPECT_EQ(quick->cardState, CardState::WaitingSun) << "no cooldown: straight to waiting for the sun it spent";
  EXPECT_EQ(mask->fillAmount, 0.0f);
  sun->totalValue = 6;
  Step(2);
  EXPECT_EQ(quick->cardState, CardState::Ready);
}

TEST_F(SeedCardTest, AnIndexOutsideTheStoreLogsAndTheCancelStillWorks) {
  EXPECT_EQ(store->GetPlantPrefab(-1), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Index out of range."));
  EXPECT_EQ(store->GetAllPlantPrefabs().size(), 2u);
  card->plantIndex = 2;
  MakeReady(6);
  // The earlier lookup logged the same text, which would otherwise satisfy the next check.
  log.Clear();
  card->OnPointerClick();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Index out of range."));
  // The placement is pending even with no preview, so both the press and the cancel must cope with
  // an empty previewPlant.
  EXPECT_EQ(card->cardState, CardState::WaitingPlant);
  EXPECT_FALSE(card->previewPlant);
  Press(0, Screen(field[0]));
  EXPECT_EQ(sun->totalValue, 6) << "nothing to place, nothing taken";
  Press(1, Screen(field[0]));
  EXPECT_EQ(card->cardState, CardState::Ready);
}

TEST_F(SeedCardTest, ACardRemovedWhilePlacingTakesItsPreviewWithIt) {
  MakeReady(6);
  card->OnPointerClick();
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> preview(card->previewPlant.get());
  ASSERT_TRUE(preview);
  Destroy(card->gameObject());
  Step();
  EXPECT_FALSE(preview);
}

// A newer store replaces the older one as the instance, whereas a second GameManager removes
// itself.
TEST_F(SeedCardTest, TheLastStoreCreatedIsTheInstance) {
  EXPECT_EQ(PlantManager::Instance(), store);
  PlantManager* later = Add<PlantManager>(Make("More plants"));
  EXPECT_EQ(PlantManager::Instance(), later);
}

TEST_F(SeedCardTest, WithoutASunManagerACardWaitsForeverAndPlacesFree) {
  card->sunValueManager.Reset();
  // Past the 7.5 s cooldown, so the missing manager is all that holds the card back.
  AdvanceSeconds(8.0);
  EXPECT_EQ(card->cardState, CardState::WaitingSun);
  card->OnPointerClick();
  EXPECT_FALSE(card->WantPlace()) << "never ready, so never placing";
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

// The shipped skirmish: its seed-card strip beside the shovel, five plants of codes already on the lawn.
class SkirmishSeedCardTest : public EngineFixture {
 protected:
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    ASSERT_TRUE(engine().LoadSceneNow("Skirmish"));
    Step(2);
  }
};

TEST_F(SkirmishSeedCardTest, ASeedCardPlantsOnTheLawnForItsPriceAndCoolsDown) {
  GameObject* strip = GameObject::Find("/HUD/SeedCards");
  ASSERT_NE(strip, nullptr);
  auto* card = strip->transform()->Find("Card 1")->GetComponent<Card>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->cardState, CardState::Cooling);
  AdvanceSeconds(7.6);
  ASSERT_EQ(card->cardState, CardState::Ready) << "the skirmish starts with 10 sun, the pea shooter's card costs 3";
  // sunSpent is compared as a difference from this snapshot, so spending before it does not
  // matter.
  const RunStatistics before = RunStatistics::Current();

  // The strip sits at the bottom right of the 1920 x 1080 screen; its first card 216 pixels left of its middle.
  Click(Vector2{1920.0f - 290.0f - 216.0f, 1080.0f - 235.0f});
  // The click lands at x = 1920 - 290 - 216 = 1414, y = 1080 - 235 = 845. It goes through the
  // pointer instead of calling OnPointerClick, so moving the strip in the scene breaks this test.
  ASSERT_EQ(card->cardState, CardState::WaitingPlant);
  ASSERT_TRUE(card->previewPlant);
  Transform* cell = GameObject::Find("/Field/Field 1-3")->transform();
  ASSERT_EQ(PlantingSystem::PlantOn(cell), nullptr);
  Click(ScreenOf(cell));

  GameObject* planted = PlantingSystem::PlantOn(cell);
  ASSERT_NE(planted, nullptr);
  EXPECT_EQ(planted->GetComponent<Plantsx>()->plantCode, "1001");
  EXPECT_TRUE(PlantingSystem::Instance()->IsPlanted(planted));
  EXPECT_EQ(RunStatistics::Current().sunSpent - before.sunSpent, 3);
  EXPECT_EQ(RunStatistics::Current().seedCardsPlaced, 1);
  EXPECT_EQ(card->cardState, CardState::Cooling);
  AdvanceSeconds(3.0);
  EXPECT_EQ(card->cardState, CardState::Cooling) << "7.5 s before it can plant again";
  EXPECT_TRUE(planted->GetComponent<Plantsx>()) << "it stands and fights";
}

// The skirmish's marigold is a three-star: nine marigolds of 5 sun went into it.
TEST_F(SkirmishSeedCardTest, TheShovelledMarigoldPaysBackWhatWentIntoIt) {
  Transform* cell = GameObject::Find("/Field/Field 5-3")->transform();
  ASSERT_EQ(PlantingSystem::PlantOn(cell)->GetComponent<Plantsx>()->plantname, "金盏花_3");
  // Counts the refund suns still in the scene, so it falls back to 0 as they are banked.
  auto refunds = [this] {
    int n = 0;
    for (const SunValue* sun : scene().FindObjectsOfType<SunValue>()) n += sun->gameObject()->name == "ShovelledSun(Clone)";
    return n;
  };
  const int sun = SunValueManager::Instance()->totalValue;
  TapKey(KeyCode::E);
  Click(ScreenOf(cell));
  // Long enough for the plant to go and the first refund to appear, well short of the 3 s after
  // which one is banked.
  AdvanceSeconds(0.2);
  EXPECT_EQ(PlantingSystem::PlantOn(cell), nullptr);
  EXPECT_GT(refunds(), 0);
  // Scattered one at a time, each banked 3 s after it appears.
  EXPECT_TRUE(StepUntil([&] { return refunds() == 0; }, 15.0));
  // 9 x 5 = 45. The total rises with each sun banked, so it is read only after the last refund has
  // gone.
  EXPECT_EQ(SunValueManager::Instance()->totalValue, sun + 45);
}

}  // namespace
}  // namespace fr::test
