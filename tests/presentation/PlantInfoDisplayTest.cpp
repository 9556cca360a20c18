#include "presentation/PlantInfoDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/BattleFixture.h"
#include "board/SunValueManager.h"
#include "equipment/DragAndDropSystem.h"
#include "equipment/Item.h"
#include "plants/Fanhuan.h"
#include "plants/PlantHealth.h"
#include "plants/Plantsx.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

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
  EXPECT_EQ(panel->fanhuan.get(), nullptr) << "the pea shooter has no refund";
  ASSERT_NE(stats.targetSprite, nullptr);
  EXPECT_EQ(panel->tuBiao->sprite, stats.targetSprite);
  EXPECT_EQ(panel->plantNameText->text, "豌豆射手");
  EXPECT_EQ(panel->healthText->text, "300/300");
  EXPECT_EQ(panel->powerText->text, "20");
  EXPECT_EQ(panel->gongnText->text, "沿本行发射豌豆");
  EXPECT_EQ(panel->bondsText->text, "绿叶 | 射手");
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
      {"speed", [&] { stats.baseSpeed = 1.25f, stats.addSpeed = 0.5f; }, &PlantInfoDisplay::speedText, "1.75"},
      {"critical rate", [&] { stats.criticalRate = 0.25f; }, &PlantInfoDisplay::baojiText, "0.25"},
      {"a whole critical effect", [&] { stats.criticalDamageMultiplier = 3.0f; }, &PlantInfoDisplay::xiaoguoText, "3"},
      {"no bonds", [&] { stats.bonds.clear(); }, &PlantInfoDisplay::bondsText, "无羁绊"},
      {"bonds in their order", [&] { stats.bonds = {"射手", "绿叶"}; }, &PlantInfoDisplay::bondsText, "射手 | 绿叶"},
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

// The sell button, clicked as a player clicks it: a plant with a refund pays it, one without is sold
// for nothing; either way it leaves the board and the panel closes.
TEST_F(PlantInfoDisplayTest, TheSellButtonSellsWithTheRefundThePlantHas) {
  struct Case {
    const char* card;
    const char* field;
    bool refund;
    int sunBack;
  };
  for (const Case& c : {Case{"cards/5005", "/Field/Field 3-1", true, 2}, Case{"cards/1001", "/Field/Field 4-1", false, 0}}) {
    SCOPED_TRACE(c.card);
    GameObject* plant = Plant(c.card, c.field);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->GetComponent<Fanhuan>() != nullptr, c.refund);
    Click(ScreenOf(plant->transform()));
    ASSERT_TRUE(Shown());
    const int sun = SunValueManager::Instance()->totalValue;
    Click(ScreenOfControl("Sell"));
    EXPECT_EQ(PlantingSystem::PlantOn(GameObject::Find(c.field)->transform()), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(panel->currentSelectedPlant);
    AdvanceSeconds(4.0);  // the refund's pickups bank themselves after 3 s
    EXPECT_EQ(SunValueManager::Instance()->totalValue, sun + c.sunBack);
  }
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "尝试出售未选中的植物！"));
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
