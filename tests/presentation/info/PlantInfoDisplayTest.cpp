#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/BattleFixture.h"
#include "board/planting/Fanhuan.h"
#include "board/sun/SunValueManager.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "presentation/info/PlantInfoDisplay.h"

namespace fr::test {
namespace {

class PlantInfoDisplayTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    panel = PlantInfoDisplay::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->zwXx);
    SunValueManager::Instance()->totalValue = 50;  // enough for every purchase below
  }
  bool Shown() const { return panel->zwXx->activeSelf(); }
  // The middle of one of the panel's controls on the screen the gestures take; the panel's canvas
  // counts design pixels from the bottom left.
  static Vector2 ScreenOfControl(const std::string& name) {
    Vector3 corners[4];
    GameObject::Find("/PlantInfoPanel")->transform()->Find("Box/" + name)->GetComponent<RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, 1080.0f - (corners[0].y + corners[2].y) / 2};
  }
  Item* Drop(const std::string& id) {
    GameObject* item = Instantiate(Resources::Load<GameObject>("items/" + id), Vector3{5, 0, 0}, 0.0f);
    Step(2);
    return item->GetComponent<Item>();
  }
  static const Sprite* PictureOf(const Item* item) { return item->GetComponent<Image>()->sprite; }

  PlantInfoDisplay* panel = nullptr;
};

TEST_F(PlantInfoDisplayTest, AClickedPlantShowsItsNumbersAndTheyFollowItEveryFrame) {
  GameObject* plant = Plant("cards/1001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  EXPECT_FALSE(Shown());
  Click(ScreenOf(plant->transform()));
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(panel->isOpen());
  auto& stats = *plant->GetComponent<Plantsx>();
  auto& health = *plant->GetComponent<PlantHealth>();
  EXPECT_EQ(panel->currentSelectedPlant.get(), &stats);
  EXPECT_EQ(panel->fanhuan.get(), plant->GetComponent<Fanhuan>());
  ASSERT_NE(stats.targetSprite, nullptr);
  EXPECT_EQ(panel->tuBiao->sprite, stats.targetSprite);
  EXPECT_EQ(panel->plantNameText->text, "豌豆射手");
  EXPECT_EQ(panel->healthText->text, "300/300");
  EXPECT_EQ(panel->powerText->text, "20");
  EXPECT_EQ(panel->gongnText->text, "沿本行发射豌豆");
  EXPECT_EQ(panel->bondsText->text, "绿叶 | 射手");
  EXPECT_EQ(panel->speedText->text, "100%");
  EXPECT_EQ(panel->baojiText->text, "10%");
  EXPECT_EQ(panel->xiaoguoText->text, "200%");
  EXPECT_EQ(panel->starText->text, "★");
  EXPECT_EQ(panel->sellText->text, "出售 (+1)");
  EXPECT_FLOAT_EQ(panel->healthSlider->value(), 1.0f);

  // What changes on the plant shows a frame later (its derived attack speed two: the panel ticks first).
  struct Case {
    const char* what;
    std::function<void()> change;
    Ref<Text> PlantInfoDisplay::*text;
    const char* shown;
  };
  const Case cases[] = {
      {"attack", [&] { stats.attackPower = 57; }, &PlantInfoDisplay::powerText, "57"},
      {"speed", [&] { stats.baseSpeed = 1.25f, stats.addSpeed = 0.5f; }, &PlantInfoDisplay::speedText, "175%"},
      {"critical rate", [&] { stats.criticalRate = 0.25f; }, &PlantInfoDisplay::baojiText, "25%"},
      {"a whole critical effect", [&] { stats.criticalDamageMultiplier = 3.0f; }, &PlantInfoDisplay::xiaoguoText, "300%"},
      {"no bonds", [&] { stats.bonds.clear(); }, &PlantInfoDisplay::bondsText, "无羁绊"},
      {"bonds in their order",
       [&] {
         stats.bonds = {"射手", "绿叶"};
       },
       &PlantInfoDisplay::bondsText, "射手 | 绿叶"},
      {"bitten", [&] { health.currentHealth = 180; }, &PlantInfoDisplay::healthText, "180/300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    Step(2);
    EXPECT_EQ((panel->*c.text)->text, c.shown);
  }
  EXPECT_FLOAT_EQ(panel->healthSlider->value(), 0.6f);

  // A maximum of 0 shows an empty bar, never a division by zero.
  stats.health = 0;
  Step();
  EXPECT_EQ(panel->healthText->text, "180/0");
  EXPECT_FALSE(std::isnan(panel->healthSlider->value()));
  EXPECT_EQ(panel->healthSlider->value(), 0.0f);
}

// Any release hides the panel object but keeps the selection; the next click on a plant shows it again,
// also when that release is the one that hides it.
TEST_F(PlantInfoDisplayTest, AReleaseHidesThePanelAndTheNextClickShowsItAgain) {
  GameObject* pea = Plant("cards/1001", "/Field/Field 3-1");
  GameObject* cabbage = Plant("cards/1005", "/Field/Field 4-1");
  ASSERT_NE(pea, nullptr);
  ASSERT_NE(cabbage, nullptr);
  Click(ScreenOf(pea->transform()));
  ASSERT_TRUE(Shown());

  MouseMove(ScreenOf("/Field/Field 3-6"));
  Step();
  MouseDown(0, ScreenOf("/Field/Field 3-6"));
  Step();
  EXPECT_TRUE(Shown()) << "a press does not hide it";
  MouseUp(0, ScreenOf("/Field/Field 3-6"));
  Step();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->currentSelectedPlant.get(), pea->GetComponent<Plantsx>()) << "the selection stays";

  Click(ScreenOf(pea->transform()));
  EXPECT_TRUE(Shown());
  Click(ScreenOf(cabbage->transform()));
  EXPECT_TRUE(Shown()) << "from one plant straight to another";
  EXPECT_EQ(panel->plantNameText->text, "卷心菜");
  Step(10);
  EXPECT_TRUE(Shown()) << "until the next release";
}

// The board selects on a release: a panel created after the board (ticked after it, were it not for
// its order) still shows the plant of that click instead of hiding it at once.
TEST_F(PlantInfoDisplayTest, APanelMadeAfterTheBoardStillShowsTheClickedPlant) {
  GameObject* plant = Plant("cards/1001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  Destroy(panel->gameObject());
  Step();
  auto* late = Add<PlantInfoDisplay>(Make("LatePanel"));
  late->zwXx.Reset(GameObject::Find("/PlantInfoPanel")->transform()->Find("Box")->gameObject());
  Step();
  ASSERT_EQ(PlantInfoDisplay::Instance(), late);
  panel = late;
  Click(ScreenOf(plant->transform()));
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(panel->isOpen());
}

// The sell button, clicked as a player clicks it, on shipped plants: it names what the sale pays, pays
// it (the card's price times the one-star plants in it), and the plant leaves the board.
TEST_F(PlantInfoDisplayTest, TheSellButtonPaysWhatWentIntoThePlantAndSaysHowMuch) {
  struct Case {
    const char* what;
    std::function<GameObject*()> make;
    const char* name;
    const char* stars;
    int sunBack;
  };
  const Case cases[] = {
      {"a one-star cactus", [&] { return Plant("cards/3001", "/Field/Field 3-1"); }, "仙人掌_1", "★", 3},
      {"a one-star marigold", [&] { return Plant("cards/5005", "/Field/Field 4-1"); }, "金盏花_1", "★", 5},
      {"a two-star pea shooter, three bought",
       [&] {
         StockShopWith("cards/1001");
         for (const char* slot : {"/Shop/I(1)", "/Shop/I(2)", "/Shop/I(3)"}) Click(ScreenOf(slot));
         AdvanceSeconds(1.0);
         return PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform());
       },
       "豌豆射手_2", "★★", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* plant = c.make();
    ASSERT_NE(plant, nullptr);
    ASSERT_EQ(plant->GetComponent<Plantsx>()->plantname, c.name);
    const Transform* position = plant->transform()->parent();
    Click(ScreenOf(plant->transform()));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(panel->starText->text, c.stars);
    EXPECT_EQ(panel->sellText->text, "出售 (+" + std::to_string(c.sunBack) + ")");
    const int sun = SunValueManager::Instance()->totalValue;
    Click(ScreenOfControl("Sell"));
    EXPECT_EQ(PlantingSystem::PlantOn(position), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->currentSelectedPlant);
    AdvanceSeconds(4.0);  // the refund's pickups bank themselves after 3 s
    EXPECT_EQ(SunValueManager::Instance()->totalValue, sun + c.sunBack);
  }
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "尝试出售未选中的植物！"));
}

// During a merge's 0.4 s its three plants still stand on the bench and their panel opens, but the sell
// button leaves them to the merge: a sale would pay their refund and the merge still make its plant.
TEST_F(PlantInfoDisplayTest, APlantAMergeHasClaimedIsNotSold) {
  StockShopWith("cards/3001");
  Click(ScreenOf("/Shop/I(1)"));
  Click(ScreenOf("/Shop/I(2)"));
  const int sun = SunValueManager::Instance()->totalValue;
  Click(ScreenOf("/Shop/I(3)"));  // the third makes the group: the merge claims all three
  const int afterPurchase = SunValueManager::Instance()->totalValue;
  ASSERT_LT(afterPurchase, sun);
  Transform* third = GameObject::Find("/Bench/Bench 3")->transform();
  GameObject* claimed = PlantingSystem::PlantOn(third);
  ASSERT_NE(claimed, nullptr);
  Click(ScreenOf(claimed->transform()));
  ASSERT_TRUE(Shown());
  Click(ScreenOfControl("Sell"));
  EXPECT_EQ(PlantingSystem::PlantOn(third), claimed) << "still the merge's";
  AdvanceSeconds(4.0);
  const GameObject* merged = PlantingSystem::PlantOn(GameObject::Find("/Bench/Bench 1")->transform());
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->GetComponent<Plantsx>()->plantname, "仙人掌_2");
  EXPECT_EQ(PlantingSystem::PlantOn(third), nullptr);
  EXPECT_EQ(SunValueManager::Instance()->totalValue, afterPurchase) << "no refund for a plant the merge took";
}

// The shovel pays a plant's refund as the sale does (the refund asks the shovel), and its click never
// opens the panel of the plant it removed.
TEST_F(PlantInfoDisplayTest, TheShovelRefundsAndShowsNoPanelForTheRemovedPlant) {
  GameObject* plant = Plant("cards/3001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  const int sun = SunValueManager::Instance()->totalValue;
  Click(ScreenOf("/Shovel"));
  Click(ScreenOf("/Field/Field 3-1"));
  EXPECT_EQ(PlantingSystem::PlantOn(GameObject::Find("/Field/Field 3-1")->transform()), nullptr);
  Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(panel->isOpen());
  EXPECT_FALSE(panel->currentSelectedPlant);
  AdvanceSeconds(4.0);
  EXPECT_EQ(SunValueManager::Instance()->totalValue, sun + 3);

  // Nor does anything else show a plant already on its way out.
  GameObject* going = Plant("cards/1001", "/Field/Field 4-1");
  ASSERT_NE(going, nullptr);
  PlantingSystem::Instance()->DestroyPlant(going);
  panel->DisplayPlantInfo(going);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(panel->isOpen());
}

// The panel draws over the HUD: while a HUD panel with buttons is shown (the supply panel with its "领取",
// the enhancements, the ends of the battle) it closes, and a click on a plant does not open it over them.
TEST_F(PlantInfoDisplayTest, ItStaysClosedWhileAPanelItWouldCoverIsShown) {
  GameObject* plant = Plant("cards/1001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  std::vector<std::string> names;
  for (const Ref<GameObject>& other : panel->otherPanels) names.push_back(other ? other->name : "");
  EXPECT_EQ(names, (std::vector<std::string>{"ShopPanel", "EndOfWave", "VictoryPanel", "LosePanel"}));
  for (const Ref<GameObject>& other : panel->otherPanels) {
    SCOPED_TRACE(other->name);
    Click(ScreenOf(plant->transform()));
    ASSERT_TRUE(Shown());
    other->SetActive(true);
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(panel->isOpen());
    Click(ScreenOf(plant->transform()));
    EXPECT_FALSE(Shown()) << "a click on a plant does not open it over the panel";
    other->SetActive(false);
    Step();
    Click(ScreenOf(plant->transform()));
    EXPECT_TRUE(Shown()) << "and once the panel is gone it opens again";
    Step();
  }
}

// Shares read as percentages to a tenth, whatever the float's last bits.
TEST(PlantInfoNumbersTest, SharesAreShownAsPercentages) {
  struct Case {
    float share;
    const char* shown;
  };
  for (const Case& c : {Case{0.1f, "10%"}, Case{1.45f, "145%"}, Case{1.0f + 0.3f, "130%"}, Case{1.075f, "107.5%"}, Case{2.0f, "200%"},
                        Case{0.0f, "0%"}, Case{1.0f / 3.0f, "33.3%"}, Case{0.0004f, "0%"}}) {
    EXPECT_EQ(PlantInfoDisplay::Percent(c.share), c.shown) << c.share;
  }
  EXPECT_EQ(PlantInfoDisplay::Stars(0), "");
  EXPECT_EQ(PlantInfoDisplay::Stars(3), "★★★");
}

TEST_F(PlantInfoDisplayTest, TheSlotsShowTheItemsAndTheTakeOffButtonReturnsThem) {
  GameObject* plant = Plant("cards/1001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  Item* fertiliser = Drop("204");
  Item* record = Drop("205");
  DragAndDropSystem::Instance()->EquipToPlant(plant, fertiliser->gameObject());
  DragAndDropSystem::Instance()->EquipToPlant(plant, record->gameObject());
  ASSERT_EQ(plant->GetComponent<Plantsx>()->equippedItems.size(), 2u);
  Click(ScreenOf(plant->transform()));
  ASSERT_TRUE(Shown());
  ASSERT_EQ(panel->zbImages.size(), 3u);
  ASSERT_NE(panel->defaultZbSprite, nullptr);
  EXPECT_EQ(panel->zbImages[0]->sprite, PictureOf(fertiliser));
  EXPECT_EQ(panel->zbImages[1]->sprite, PictureOf(record));
  EXPECT_EQ(panel->zbImages[2]->sprite, panel->defaultZbSprite);
  EXPECT_EQ(panel->healthText->text, "2300/2300") << "the maximum with the fertiliser";

  Click(ScreenOfControl("TakeOff"));
  const Transform* area = GameObject::Find("/ItemCanvas/ItemArea")->transform();
  EXPECT_EQ(fertiliser->transform()->parent(), area);
  EXPECT_EQ(record->transform()->parent(), area);
  EXPECT_TRUE(plant->GetComponent<Plantsx>()->equippedItems.empty());
  EXPECT_FALSE(Shown()) << "its click's release hides the panel";

  Click(ScreenOf(plant->transform()));
  for (const Ref<Image>& slot : panel->zbImages) EXPECT_EQ(slot->sprite, panel->defaultZbSprite);
  EXPECT_EQ(panel->healthText->text, "300/300");
}

TEST_F(PlantInfoDisplayTest, FewerThanThreeSlotsAreLeftAlone) {
  GameObject* plant = Plant("cards/1001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  DragAndDropSystem::Instance()->EquipToPlant(plant, Drop("204")->gameObject());
  panel->zbImages.resize(2);
  for (const Ref<Image>& slot : panel->zbImages) slot->sprite = nullptr;
  Click(ScreenOf(plant->transform()));
  ASSERT_TRUE(Shown());
  for (const Ref<Image>& slot : panel->zbImages) EXPECT_EQ(slot->sprite, nullptr);
}

// A plant that goes while shown (eaten) is never read again: the panel keeps its last numbers and the
// sell button finds nothing to sell.
TEST_F(PlantInfoDisplayTest, APlantDestroyedWhileShownIsNotTouched) {
  GameObject* plant = Plant("cards/1001", "/Field/Field 3-1");
  ASSERT_NE(plant, nullptr);
  Click(ScreenOf(plant->transform()));
  ASSERT_TRUE(Shown());
  PlantingSystem::Instance()->DestroyPlant(plant);
  Step(2);
  EXPECT_FALSE(panel->currentSelectedPlant);
  EXPECT_FALSE(panel->plants);
  EXPECT_EQ(panel->plantNameText->text, "豌豆射手");
  panel->ChuShou();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "尝试出售未选中的植物！"));
  panel->XiexiaZb();
}

TEST_F(PlantInfoDisplayTest, ALaterPanelRemovesItsObjectAndTheFirstStays) {
  GameObject* second = Make("SecondPanel");
  Add<PlantInfoDisplay>(second);
  Step();
  EXPECT_EQ(PlantInfoDisplay::Instance(), panel);
  EXPECT_EQ(GameObject::Find("SecondPanel"), nullptr);
}

}  // namespace
}  // namespace fr::test
