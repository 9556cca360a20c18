#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "presentation/bestiary/BestiaryButton.h"
#include "presentation/bestiary/BestiaryManager.h"
#include "presentation/menus/MoveUIObject.h"
#include "support/EngineFixture.h"
#include "waves/DrMorvathController.h"
#include "waves/Fireball.h"
#include "waves/Zombie.h"
#include "waves/ZombieArmor.h"
#include "waves/ZombieAttack.h"
#include "waves/ZombieHealth.h"

namespace fr::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The shipped bestiary, opened on an empty screen.
class BestiaryTest : public EngineFixture {
 protected:
  void SetUp() override {
    Restart(FIVEROWS_CONTENT_DIR);
    root = Instantiate(Resources::Load<GameObject>("ui/Bestiary"));
    ASSERT_NE(root, nullptr);
    root->SetActive(true);
    Step();
    manager = root->GetComponent<BestiaryManager>();
    ASSERT_NE(manager, nullptr);
  }
  // The middle of a control on the 1920 x 1080 screen (top-left origin); the overlay's space has y up.
  static Vector2 ScreenOfControl(const GameObject* control) {
    Vector3 corners[4];
    control->GetComponent<RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, 1080.0f - (corners[0].y + corners[2].y) / 2};
  }
  GameObject* At(const std::string& path) const { return root->transform()->Find(path)->gameObject(); }
  Button* ButtonAt(const std::string& path) const { return At(path)->GetComponent<Button>(); }
  std::string shownName() const { return manager->nameText->text; }
  std::string shownDescription() const { return manager->descriptionText->text; }
  const Sprite* shownPicture() const { return manager->displayImage->sprite; }

  GameObject* root = nullptr;
  BestiaryManager* manager = nullptr;
};

// Every row, in the order the table keeps them: item texts as written, the plants' names, bonds, the stat
// lines given for them and the introductions quoted for them.
TEST_F(BestiaryTest, TheTableHoldsTheFortyNineEntriesInOrder) {
  struct Item {
    int id;
    const char* name;
    const char* description;
  };
  const Item items[] = {
      {101, "追踪纹章", "增加<color=red>10%</color>的暴击率\n增加<color=red>10%</color>的暴击效果\n装备植物加入追踪阵营"},
      {102, "射手纹章", "攻击距离增加至<color=red>11</color>格\n增加<color=red>10%</color>攻击速度\n装备植物加入射手阵营"},
      {103, "投手纹章", "增加<color=red>5</color>攻击力\n装备植物加入投手阵营"},
      {104, "尖刺纹章", "增加<color=red>5</color>攻击力\n装备植物加入尖刺阵营"},
      {105, "绿叶纹章", "增加<color=red>10%</color>攻击速度\n装备植物加入绿叶阵营"},
      {106, "肉盾纹章", "增加<color=red>300</color>生命\n装备植物加入肉盾阵营"},
      {107, "金光纹章", "增加<color=red>5</color>攻击力\n装备植物加入金光阵营"},
      {108, "菌王纹章", "增加<color=red>10%</color>攻速\n装备植物加入菌王阵营"},
      {109, "群攻纹章", "增加<color=red>10</color>攻击力\n装备植物加入群攻阵营"},
      {201, "巧克力", "增加<color=red>20%</color>攻击速度\n每次攻击增加<color=red>3%</color>攻速，每回合重置"},
      {202, "水壶",
       "增加<color=red>15%</color>攻击速度\n增加<color=red>5</color>攻击力\n携带者攻击时会发射自动寻敌的水滴造成<color=red>50%</"
       "color>的伤害"},
      {203, "除虫剂", "增加<color=red>10</color>攻击力\n增加<color=red>30%</color>暴击率\n增加<color=red>20%</color>暴击效果"},
      {204, "肥料", "增加<color=red>2000</color>生命"},
      {205, "唱片机", "增加<color=red>25</color>攻击力"},
      {299, "金铲铲冠冕",
       "增加<color=red>33</color>生命<color=red>3</color>攻击力<color=red>3%</color>攻击速度\n最大种类<color=red>+1</color>"},
      {499, "菌王信物", "增加<color=red>10%</color>，携带者每次攻击为菌王提供能量\n只能给菌王植物"},
      {999, "管理员奖杯", "增加<color=red>9999</color>攻击力\n管理员专属"},
      {801, "光明巧克力", "增加<color=red>40%</color>攻击速度\n每次攻击增加<color=red>6%</color>攻速，每回合重置"},
      {802, "光明水壶",
       "增加<color=red>30%</color>攻击速度\n增加<color=red>10</color>攻击力\n携带者攻击时会发射自动寻敌的水滴造成<color=red>100%</"
       "color>的伤害"},
      {803, "光明除虫剂", "增加<color=red>20</color>攻击力\n增加<color=red>60%</color>暴击率\n增加<color=red>40%</color>暴击效果"},
      {804, "光明肥料", "增加<color=red>4000</color>生命"},
      {805, "光明唱片机", "增加<color=red>50</color>攻击力"},
      {401, "灵风", "增加<color=red>300</color>生命\n普攻召唤旋风击飞全场僵尸，冷却<color=red>8s</color>"},
      {301, "耀光",
       "增加<color=red>30%</color>攻速\n每有<color=red>1</color>阳光增加<color=red>1%</color>攻速上限<color=red>30%</color>。"
       "每次攻击有<color=red>5%</color>几率铲出1阳光"},
  };
  struct Plant {
    int code;
    const char* name;
    const char* bonds;
    std::vector<std::string> stats;
    const char* introduction;  // null where none is fixed
  };
  const Plant plants[] = {
      {1001, "豌豆射手", "绿叶，射手", {"生命值：300/400/500", "攻击力：20", "攻击间隔:1.5s发射<color=red>1/2/4</color>颗豌豆"}, nullptr},
      {1002, "坚果墙", "韧皮，肉盾", {"生命值：4000/8000/12000"}, nullptr},
      {1003, "小喷菇", "菌王，格斗", {"生命值：300/400/500", "攻击力：20/40/80", "攻击间隔:每1.5s发射<color=red>1</color>颗孢子"}, nullptr},
      {1004, "阳光菇", "菌王，金光", {"生命值：300/400/500", "转换概率:3%/5%/8%", "上限：每回合1/2/4个"}, "介绍：概率将子弹转换为阳光"},
      {1005, "卷心菜", "绿叶，投手", {"生命值：300/400/500", "攻击力：40/80/160", "攻击间隔:每3s投掷<color=red>1</color>颗包菜"}, nullptr},
      {2001,
       "玉米投手",
       "玉米，金光，投手",
       {"生命值：300/400/500", "攻击力：40/80/160", "攻击间隔:每3s投掷<color=red>1</color>颗玉米粒<color=red>50%</color>攻击力/黄油"},
       "介绍：玉米投手，可以投掷玉米粒和黄油(<color=red>25%</color>)。"},
      {2002,
       "寒冰射手",
       "冰霜，射手",
       {"生命值：300/400/500", "攻击力：20", "攻击间隔:每1.5s发射<color=red>1/2/4</color>颗"},
       "介绍：发射寒冰豌豆和冰锥(<color=red>15%/25%/50%</color>)"},
      {2003, "地刺", "尖刺，肉盾，格斗", {"生命值：300/900/2700", "攻击力：10/30/60", "攻击间隔:1s"}, nullptr},
      {2004, "叶子保护伞", "绿叶，护卫", {"生命值：300/600/1200"}, nullptr},
      {2005,
       "胆小菇",
       "菌王，射手",
       {"生命值：300/400/500", "攻击力：20/40/80", "攻击间隔:每1.5s发射<color=red>1</color>颗孢子"},
       "介绍：胆小菇是一种远程射手，敌人接近后会躲起来每0.2s造成0.25攻击力的伤害。"},
      {3001, "仙人掌", "绿叶，尖刺，射手", {}, nullptr},
      {3002,
       "西瓜投手",
       "绿叶，群攻，投手",
       {"生命值：300/400/500", "攻击力：52/104/208", "攻击间隔:每3s投掷<color=red>1</color>颗"},
       "介绍：西瓜投手对僵尸造成100%攻击力的伤害再对3*3的僵尸造成一半伤害。"},
      {3003, "磁力菇", "菌王，辅助", {}, "介绍：吸附铁制品，然后每0.5s消耗铁制品200%攻击力的韧性。"},
      {3004, "火灯花", "金光，辅助", {}, "介绍：在3*3范围内生成火环点燃经过的投掷物"},
      {3005, "大蒜", "肉盾，护卫", {}, nullptr},
      {4001, "杨桃", "金光，射手", {}, nullptr},
      {4002, "寒冰西瓜投手", "冰霜，群攻，投手", {}, nullptr},
      {4003,
       "火炬树桩",
       "辅助，肉盾，韧皮",
       {},
       "介绍：燃烧大部分的子弹（冰豌豆则变为熟豌豆）每1点攻击力提升2.5%的伤害。子弹销毁时对一格内的敌人造成一半的伤害。"},
      {4004, "大喷菇", "菌王，群攻", {}, "介绍：攻击前方5格的所有僵尸。"},
      {4005, "三叶草", "绿叶，辅助", {"生命值：300/400/500", "攻击力：0", "攻击间隔:8s"}, "介绍：击退前方所有僵尸。"},
      {5001, "香蒲", "追踪，尖刺，射手", {}, nullptr},
      {5002, "忧郁蘑菇", "菌王，群攻，格斗", {}, nullptr},
      {5003, "玉米加农炮", "追踪，玉米", {}, "攻击任何线上的僵尸，玉米加农炮每攻击<color=red>40/30/11</color>次，发射致命的玉米炮弹"},
      {5004, "大嘴花", "吞噬，肉盾，格斗", {}, nullptr},
      {5005, "金盏花", "金钱，金光，辅助", {}, "介绍：金盏花每回合提供金币，银币和钻石。"},
  };
  // The zombies' rows follow these (their own test reads them).
  ASSERT_GT(manager->entries.size(), std::size(items) + std::size(plants));
  auto row = manager->entries.begin();
  for (const Item& item : items) {
    SCOPED_TRACE(item.id);
    EXPECT_EQ(row->first, item.id);
    EXPECT_EQ(row->second.first, item.name);
    EXPECT_EQ(row->second.second, item.description);
    ++row;
  }
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.code);
    EXPECT_EQ(row->first, plant.code);
    EXPECT_EQ(row->second.first, plant.name);
    const std::vector<std::string> lines = Lines(row->second.second);
    ASSERT_GE(lines.size(), 3u) << "an introduction, the bonds and a closing paragraph";
    if (plant.introduction) {
      EXPECT_EQ(lines[0], plant.introduction);
    }
    EXPECT_EQ(lines[1], std::string("羁绊：") + plant.bonds);
    // The given stat lines follow the bonds, in that order; the closing paragraph is the last line.
    for (std::size_t i = 0; i < plant.stats.size(); ++i) {
      ASSERT_LT(i + 2, lines.size() - 1);
      EXPECT_EQ(lines[i + 2], plant.stats[i]);
    }
    EXPECT_FALSE(lines.back().empty());
    ++row;
  }
}

// Opening shows the first plant; a click shows the entry with the button's picture; an unknown id leaves
// the detail area as it was; "返回" hides the bestiary.
TEST_F(BestiaryTest, ButtonsShowTheirEntries) {
  EXPECT_EQ(shownName(), "豌豆射手");
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("plants/pea_shooter"));

  Click(ScreenOfControl(At("Window/Strip/Plants/2002")));
  Step();
  EXPECT_EQ(shownName(), "寒冰射手");
  EXPECT_EQ(Lines(shownDescription()).front(), "介绍：发射寒冰豌豆和冰锥(<color=red>15%/25%/50%</color>)");
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("plants/ice_shooter"));

  auto* unknown = At("Window/Strip/Plants/3001")->GetComponent<BestiaryButton>();
  unknown->entryId = 300;
  const std::string description = shownDescription();
  Click(ScreenOfControl(unknown->gameObject()));
  Step();
  EXPECT_EQ(shownName(), "寒冰射手");
  EXPECT_EQ(shownDescription(), description);
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("plants/ice_shooter"));

  // The items' page, then the fertiliser: its description alone.
  Click(ScreenOfControl(At("Window/Next")));
  Click(ScreenOfControl(At("Window/Strip/Items/204")));
  Step();
  EXPECT_EQ(shownName(), "肥料");
  EXPECT_EQ(shownDescription(), "增加<color=red>2000</color>生命");
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("items/204"));

  Click(ScreenOfControl(At("Window/Close")));
  Step();
  EXPECT_FALSE(root->activeSelf());
}

// A button without a bestiary in the scene does nothing on a click.
TEST_F(BestiaryTest, AButtonWithoutABestiaryDoesNothing) {
  Destroy(root);
  Step();
  GameObject* lone = Make("Lone");
  auto* button = Add<BestiaryButton>(lone);
  button->entryId = 1001;
  Add<Button>(lone);
  Step();
  EXPECT_FALSE(button->bestiaryManager);
  lone->GetComponent<Button>()->onClick.Invoke();
}

// The strip has three pages: ">" moves to the items, then to the zombies and greys itself out, a click
// on it then does nothing, "<" comes back and greys itself out. Each page shows its own first entry,
// never another page's.
TEST_F(BestiaryTest, TheStripPagesBetweenPlantsItemsAndZombies) {
  auto* strip = At("Window/Strip")->GetComponent<RectTransform>();
  const Vector2 start = strip->anchoredPosition();
  Button* previous = ButtonAt("Window/Previous");
  Button* next = ButtonAt("Window/Next");
  EXPECT_FALSE(previous->interactable());
  EXPECT_TRUE(next->interactable());
  Click(ScreenOfControl(At("Window/Strip/Plants/5005")));
  Step();
  EXPECT_EQ(shownName(), "金盏花");
  Click(ScreenOfControl(next->gameObject()));
  EXPECT_EQ(strip->anchoredPosition(), start - Vector2(1920, 0));
  EXPECT_TRUE(previous->interactable());
  EXPECT_TRUE(next->interactable());
  EXPECT_EQ(shownName(), "追踪纹章") << "the items' page shows its first item, not the last plant";
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("items/101"));
  Click(ScreenOfControl(next->gameObject()));
  EXPECT_EQ(strip->anchoredPosition(), start - Vector2(3840, 0));
  EXPECT_FALSE(next->interactable());
  EXPECT_EQ(shownName(), "普通僵尸") << "the zombies' page shows its first zombie, not the last item";
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("zombies/normal/portrait"));
  Click(ScreenOfControl(At("Window/Strip/Zombies/6006")));
  Step();
  EXPECT_EQ(shownName(), "莫尔瓦斯博士");
  Click(ScreenOfControl(next->gameObject()));
  EXPECT_EQ(strip->anchoredPosition(), start - Vector2(3840, 0)) << "the last page";
  EXPECT_EQ(shownName(), "莫尔瓦斯博士") << "a press that pages nowhere keeps the entry shown";
  Click(ScreenOfControl(previous->gameObject()));
  EXPECT_EQ(shownName(), "追踪纹章");
  Click(ScreenOfControl(previous->gameObject()));
  EXPECT_EQ(strip->anchoredPosition(), start);
  EXPECT_FALSE(previous->interactable());
  EXPECT_EQ(shownName(), "豌豆射手");
  EXPECT_EQ(shownPicture(), Resources::Load<const Sprite>("plants/pea_shooter"));
}

// The slots are laid out by rule, not by hand: a click at the middle of each one, on its page, shows that
// slot's own entry under the name on its label and with its picture, so no two slots overlap, none lies
// off its page, and every row of the table has exactly one slot.
TEST_F(BestiaryTest, EverySlotOpensItsOwnEntry) {
  std::set<int> shown;
  for (const char* page : {"Window/Strip/Plants", "Window/Strip/Items", "Window/Strip/Zombies"}) {
    SCOPED_TRACE(page);
    for (Transform* slot : At(page)->transform()->children()) {
      auto* button = slot->gameObject()->GetComponent<BestiaryButton>();
      if (!button) continue;
      SCOPED_TRACE(slot->gameObject()->name);
      Click(ScreenOfControl(slot->gameObject()));
      Step();
      EXPECT_EQ(shownName(), slot->Find("Label")->gameObject()->GetComponent<Text>()->text);
      EXPECT_EQ(shownPicture(), slot->Find("Picture")->gameObject()->GetComponent<Image>()->sprite);
      EXPECT_NE(shownPicture(), nullptr);
      ASSERT_NE(manager->entries.find(button->entryId), manager->entries.end());
      EXPECT_EQ(shownName(), manager->entries.find(button->entryId)->second.first);
      EXPECT_TRUE(shown.insert(button->entryId).second) << "a second slot for " << button->entryId;
    }
    Click(ScreenOfControl(At("Window/Next")));
  }
  EXPECT_EQ(shown.size(), manager->entries.size());
}

std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Each kind in the zombies' folder has its slot on the zombies' page, and its entry shows the numbers of
// its template as the game loads it: the health (a boss's drop's multiplied as the boss drops it), the
// head armour and its durability, the speed, the bite, what it shrugs off, and a fireball's burn. The
// table holds what the templates cannot: the slot's id and the name.
TEST_F(BestiaryTest, TheZombiesPageShowsEveryKindWithItsTemplatesNumbers) {
  struct Kind {
    const char* kind;
    int id;
    const char* name;
  };
  const Kind kinds[] = {{"NormalZombie", 6001, "普通僵尸"}, {"FastZombie", 6002, "快跑僵尸"},   {"ConeZombie", 6003, "路障僵尸"},
                        {"BucketZombie", 6004, "铁桶僵尸"}, {"HelmetZombie", 6005, "头盔僵尸"}, {"DrMorvath", 6006, "莫尔瓦斯博士"},
                        {"BossMinion", 6007, "爪牙僵尸"},   {"BossBrute", 6008, "蛮汉僵尸"},    {"Fireball", 6009, "火球"}};
  std::set<std::string> listed;
  for (const Kind& k : kinds) listed.insert(k.kind);
  std::set<std::string> shipped;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(FIVEROWS_CONTENT_DIR) / "templates/zombies")) {
    shipped.insert(file.path().stem().string());
  }
  EXPECT_EQ(listed, shipped) << "a zombie kind without an entry, or an entry without a kind";

  const auto* boss = Resources::Load<GameObject>("zombies/DrMorvath")->GetComponent<DrMorvathController>();
  std::set<const GameObject*> drops;
  for (const auto& drop : boss->zombiePrefabs) drops.insert(drop.get());

  Click(ScreenOfControl(At("Window/Next")));
  Click(ScreenOfControl(At("Window/Next")));
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.kind);
    const GameObject* made = Resources::Load<GameObject>(std::string("zombies/") + k.kind);
    ASSERT_NE(made, nullptr);
    Click(ScreenOfControl(At("Window/Strip/Zombies/" + std::to_string(k.id))));
    Step();
    EXPECT_EQ(shownName(), k.name);
    const std::vector<std::string> lines = Lines(shownDescription());
    const std::set<std::string> shown(lines.begin(), lines.end());
    const auto expectLine = [&](const std::string& line) { EXPECT_TRUE(shown.count(line)) << line << "\n" << shownDescription(); };

    if (const auto* health = made->GetComponent<ZombieHealth>()) {
      const int factor = drops.count(made) ? static_cast<int>(boss->dropHealthMultiplier) : 1;
      expectLine("生命值：" + std::to_string(health->initialHealth * factor));
      if (const ZombieArmor* armour = health->headArmor.get()) {
        expectLine("护甲：" + armour->gameObject()->name + "，耐久" + std::to_string(armour->maxDurability) +
                   (armour->gameObject()->CompareTag("Tie") ? "（铁制）" : ""));
      }
    }
    if (const auto* zombie = made->GetComponent<Zombie>()) {
      const bool walks = zombie->enabled();
      expectLine("速度：" + (!walks ? std::string("不移动") : zombie->baseSpeed == 0 ? "1～2（随机）" : Number(zombie->baseSpeed)));
      std::vector<std::string> immune;
      for (const auto& [flag, word] : {std::pair{zombie->isImmuneToButter, "黄油"},
                                       {zombie->isImmuneToFreeze, "冰冻"},
                                       {zombie->isImmuneToSlow, "减速"},
                                       {zombie->isImmuneToCharm, "魅惑"},
                                       {zombie->isImmuneToNauseous, "恶心"},
                                       {zombie->isImmuneToLaunch, "击飞"}}) {
        if (flag) immune.push_back(word);
      }
      std::string words = immune.empty() ? "无" : immune.front();
      for (std::size_t i = 1; i < immune.size(); ++i) words += "，" + immune[i];
      expectLine("免疫：" + (walks ? words : std::string("所有效果")));
      if (const Transform* range = made->transform()->Find("Range")) {
        expectLine("啃咬：" + std::to_string(range->gameObject()->GetComponent<ZombieAttack>()->attackDamage));
      }
    }
    if (const auto* fireball = made->GetComponent<Fireball>()) {
      expectLine("速度：" + Number(fireball->speed));
      expectLine("灼烧：碰到的前" + std::to_string(fireball->burns) + "株植物，每株" + std::to_string(fireball->damage));
    }
  }
}

// A strip of four pages, 100 apart, paged by its two buttons.
class MoveUIObjectTest : public EngineFixture {
 protected:
  void SetUp() override {
    GameObject* canvas = Make("Canvas");
    Add<RectTransform>(canvas);
    Add<Canvas>(canvas);
    strip = Add<RectTransform>(Make("Strip", canvas));
    strip->SetAnchoredPosition({20, 5});
    forward = Add<Button>(Make("Forward", canvas));
    back = Add<Button>(Make("Back", canvas));
    pager = Add<MoveUIObject>(canvas);
    pager->targetUIObject.Reset(strip);
    pager->moveDistance = 100;
    pager->forwardButton.Reset(forward);
    pager->backButton.Reset(back);
    pager->maxBackward = 3;
    Step();
  }
  RectTransform* strip = nullptr;
  Button* forward = nullptr;
  Button* back = nullptr;
  MoveUIObject* pager = nullptr;
};

// Back three times and forward three times returns the strip to its start with forward greyed out; at
// either end the move does nothing, called through a button or not. Each move tells the page it shows;
// a move at an end tells nothing.
TEST_F(MoveUIObjectTest, PagesBetweenItsEnds) {
  std::vector<int> paged;
  pager->OnPaged.Subscribe([&](int page) { paged.push_back(page); });
  EXPECT_FALSE(forward->interactable());
  EXPECT_TRUE(back->interactable());
  pager->MoveForward();
  EXPECT_EQ(strip->anchoredPosition(), Vector2(20, 5)) << "already at the start";
  for (int page = 1; page <= 3; ++page) {
    back->onClick.Invoke();
    EXPECT_EQ(strip->anchoredPosition(), Vector2(20.0f - 100.0f * page, 5)) << page;
    EXPECT_TRUE(forward->interactable());
  }
  EXPECT_EQ(pager->backwardCount, 3);
  EXPECT_FALSE(back->interactable()) << "the last page";
  pager->MoveBackward();
  EXPECT_EQ(strip->anchoredPosition(), Vector2(-280, 5));
  EXPECT_EQ(pager->backwardCount, 3);
  for (int page = 2; page >= 0; --page) {
    forward->onClick.Invoke();
    EXPECT_EQ(strip->anchoredPosition(), Vector2(20.0f - 100.0f * page, 5)) << page;
    EXPECT_TRUE(back->interactable());
  }
  EXPECT_EQ(pager->backwardCount, 0);
  EXPECT_FALSE(forward->interactable());
  forward->onClick.Invoke();
  EXPECT_EQ(strip->anchoredPosition(), Vector2(20, 5));
  EXPECT_EQ(paged, (std::vector<int>{1, 2, 3, 2, 1, 0}));
}

class BestiaryContentTest : public EngineFixture {};

// A duplicated id in the rows is a content error, not a row that silently shadows another.
TEST_F(BestiaryContentTest, ADuplicatedIdIsAContentError) {
  TempContent files;
  files.Write("project.json", R"({"tags": [], "layers": []})");
  files.Write("templates/B.json", R"({"name": "B", "components": [{"type": "BestiaryManager", "entryRows": [
      {"id": 1, "name": "a", "description": "x"}, {"id": 2, "name": "b", "description": "y"},
      {"id": 1, "name": "c", "description": "z"}]}]})");
  EXPECT_EQ(RestartError(files.path()),
            "content error: " + (files.path() / "templates/B.json").string() + " at /components/0: entryRows: the id 1 appears twice");
}

// A pager's last page is the content's to give: left out or negative it is a content error, where the
// strip would otherwise page not at all.
TEST_F(BestiaryContentTest, APagerWithoutItsLastPageIsAContentError) {
  struct Case {
    const char* field;  // the pager's maxBackward entry, if any
    const char* error;  // empty: loads
  };
  const Case cases[] = {{"", "maxBackward: missing (the pages after the first)"},
                        {R"(, "maxBackward": -2)", "maxBackward: -2 is below 0 (the pages after the first)"},
                        {R"(, "maxBackward": 0)", ""},
                        {R"(, "maxBackward": 1)", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TempContent files;
    files.Write("project.json", R"({"tags": [], "layers": []})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/P.json",
                std::string(R"({"name": "P", "components": [{"type": "MoveUIObject", "moveDistance": 10)") + c.field + "}]}");
    const std::string expected =
        *c.error ? "content error: " + (files.path() / "templates/P.json").string() + " at /components/0: " + c.error : "";
    EXPECT_EQ(RestartError(files.path()), expected);
  }
}

}  // namespace
}  // namespace fr::test
