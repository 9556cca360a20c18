#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/shop/PlantsJ.h"
#include "board/sun/SunSpawner.h"
#include "board/sun/SunValueManager.h"
#include "equipment/EnhancementManager.h"
#include "equipment/Guanbiqianghua.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shared/RunStatistics.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

// A panel with three offer places, each with its re-roll button, and a close control, over a catalogue
// written per test: level -> codes.
class EnhancementTest : public EngineFixture {
 protected:
  void Load(const std::map<int, std::vector<std::string>>& catalogue) {
    files.Write("project.json", R"({"tags": [], "layers": ["UI"], "sortingLayers": []})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    for (const auto& [level, codes] : catalogue) {
      for (const std::string& code : codes) {
        files.Write("templates/Enhancements/Level" + std::to_string(level) + "/" + code + ".json",
                    R"({"name": ")" + code + R"(", "components": [{"type": "RectTransform"}, {"type": "Guanbiqianghua"}]})");
      }
    }
    Restart(files.path());
    panel = Make("Panel");
    Add<RectTransform>(panel);
    manager = Add<EnhancementManager>(Make("Enhancements"));
    manager->uiPanel.Reset(panel);
    for (int i = 0; i < 3; ++i) {
      GameObject* place = Make("Place" + std::to_string(i), panel);
      auto* rect = Add<RectTransform>(place);
      rect->SetAnchoredPosition({360.0f * static_cast<float>(i - 1), -20.0f});
      manager->spawnPoints.emplace_back(rect);
      manager->rerollButtons.emplace_back(Add<Button>(Make("Reroll", place)));
    }
    close = Make("Close", panel);
    close->SetActive(false);
    manager->closeButton.Reset(close);
  }

  void Open() {
    panel->SetActive(true);
    manager->OnUIActive(true);
    Step();
  }

  // The codes on screen, place by place ("" for an empty place).
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (int place = 0; place < 3; ++place) {
      const auto it = manager->spawnedObjects.find(place);
      out.push_back(it != manager->spawnedObjects.end() && it->second.object ? it->second.code : "");
    }
    return out;
  }

  GameObject* Place(int i) const { return manager->spawnPoints[static_cast<std::size_t>(i)]->gameObject(); }

  // Picks the first card on screen as a click on it would.
  void PickFirst() {
    for (const auto& [place, offer] : manager->spawnedObjects) {
      if (offer.object) {
        offer.object->GetComponent<Guanbiqianghua>()->Guanbi();
        Step();
        return;
      }
    }
    FAIL() << "no card on screen";
  }

  TempContent files;
  GameObject* panel = nullptr;
  GameObject* close = nullptr;
  EnhancementManager* manager = nullptr;
};

TEST_F(EnhancementTest, AnOpeningOffersDifferentCardsAndEachPlaceRerollsOnce) {
  Load({{2, {"B1", "B2", "B3", "B4", "B5"}}});
  Open();
  EXPECT_EQ(manager->currentLevel, 2) << "the only level with cards";
  const std::vector<std::string> first = Shown();
  const std::set<std::string> distinct(first.begin(), first.end());
  ASSERT_EQ(distinct.size(), 3u);
  EXPECT_EQ(distinct.count(""), 0u);
  EXPECT_FALSE(close->activeSelf());
  // The cards stand in the panel at their places.
  for (int place = 0; place < 3; ++place) {
    GameObject* card = manager->spawnedObjects.at(place).object.get();
    EXPECT_EQ(card->transform()->parent(), panel->transform());
    EXPECT_EQ(card->GetComponent<RectTransform>()->anchoredPosition(),
              manager->spawnPoints[static_cast<std::size_t>(place)]->anchoredPosition());
  }

  Ref<GameObject> rerolledAway = manager->spawnedObjects.at(0).object;
  manager->OnRefreshButtonClicked(Place(0));
  Step();
  EXPECT_FALSE(rerolledAway) << "the old card goes";
  const std::string second = Shown()[0];
  EXPECT_FALSE(distinct.count(second)) << "a re-roll brings one of the two not yet shown";
  EXPECT_EQ(manager->spawnedObjects.at(0).level, 2);
  manager->OnRefreshButtonClicked(Place(0));
  Step();
  EXPECT_EQ(Shown()[0], second) << "one re-roll per place";

  // Closing retires the three on screen, not the one re-rolled away.
  PickFirst();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(RunStatistics::Current().enhancementsTaken, 1);
  EXPECT_EQ(manager->destroyedCodes, (std::set<std::string>{second, first[1], first[2]}));
  EXPECT_TRUE(manager->spawnedObjects.empty());

  // Two cards left: the third place stays empty; then nothing is left and only the close control closes.
  Open();
  std::vector<std::string> next = Shown();
  EXPECT_EQ(next[2], "");
  EXPECT_EQ(std::set<std::string>(next.begin(), next.begin() + 2).count(first[0]), 1u) << "the re-rolled-away card returns";
  EXPECT_FALSE(close->activeSelf());
  PickFirst();
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(close->activeSelf()) << "with every card used, the panel still closes";
  manager->OnEnhancementClicked();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(close->activeSelf());
}

TEST_F(EnhancementTest, ARerollThatEmptiesThePanelShowsTheCloseControl) {
  Load({{1, {"A1"}}});
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A1", "", ""}));
  manager->OnRefreshButtonClicked(Place(1));  // an empty place: nothing happens
  EXPECT_FALSE(close->activeSelf());
  manager->OnRefreshButtonClicked(Place(0));
  Step();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(close->activeSelf());
  manager->OnEnhancementClicked();
  EXPECT_TRUE(manager->destroyedCodes.count("A1")) << "its record stayed on the place";
}

// A re-roll button can be pressed only while its place shows a card it has not re-rolled: not after its
// one use, not on a place the pool left empty, whether at the opening or by a re-roll.
TEST_F(EnhancementTest, ARerollCanBePressedOnlyWhileItsPlaceShowsACardNotYetRerolled) {
  Load({{1, {"A1", "A2", "A3", "A4"}}});
  auto pressable = [&] {
    std::vector<bool> out;
    for (const Ref<Button>& b : manager->rerollButtons) out.push_back(b->interactable());
    return out;
  };
  Open();
  EXPECT_EQ(pressable(), (std::vector<bool>{true, true, true}));
  manager->OnRefreshButtonClicked(Place(0));  // brings the fourth card
  Step();
  EXPECT_EQ(pressable(), (std::vector<bool>{false, true, true})) << "used once";
  manager->OnRefreshButtonClicked(Place(1));  // nothing left: the place empties
  Step();
  ASSERT_EQ(Shown()[1], "");
  EXPECT_EQ(pressable(), (std::vector<bool>{false, false, true}));

  // Only the card re-rolled away from the first place comes back: the other places open empty, with
  // nothing to press.
  PickFirst();
  EXPECT_EQ(pressable(), (std::vector<bool>{false, false, false})) << "a closed panel offers nothing";
  Open();
  ASSERT_EQ(Shown()[1], "");
  ASSERT_EQ(Shown()[2], "");
  EXPECT_EQ(pressable(), (std::vector<bool>{true, false, false}));
  PickFirst();
  Open();
  ASSERT_TRUE(close->activeSelf());
  EXPECT_EQ(pressable(), (std::vector<bool>{false, false, false})) << "a spent catalogue: only the close control";
}

// Every opening takes one level for all its places and re-rolls; a level with nothing left is not drawn
// while another has cards, so each opening offers something until the catalogue is spent.
TEST_F(EnhancementTest, EachOpeningDrawsOneLevelThatStillHasCards) {
  Load({{1, {"A1", "A2", "A3", "A4"}}, {2, {"B1"}}, {3, {"C1", "C2", "C3", "C4", "C5"}}});
  const std::map<char, int> levelOf{{'A', 1}, {'B', 2}, {'C', 3}};
  std::set<int> levelsSeen;
  int openings = 0;
  for (; openings < 20; ++openings) {
    Open();
    if (close->activeSelf()) break;
    EXPECT_FALSE(Shown() == (std::vector<std::string>{"", "", ""})) << "opening " << openings;
    for (int place = 0; place < 3; ++place) manager->OnRefreshButtonClicked(Place(place));
    Step();
    for (const auto& [place, offer] : manager->spawnedObjects) {
      EXPECT_EQ(levelOf.at(offer.code[0]), manager->currentLevel) << offer.code;
    }
    levelsSeen.insert(manager->currentLevel);
    // Re-rolls without replacements may have emptied the panel: then only its close control is left.
    if (Shown() == std::vector<std::string>{"", "", ""}) {
      EXPECT_TRUE(close->activeSelf()) << "opening " << openings;
      manager->OnEnhancementClicked();
    } else {
      PickFirst();
    }
  }
  EXPECT_EQ(manager->destroyedCodes.size(), 10u);
  EXPECT_EQ(levelsSeen, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(close->activeSelf()) << "spent: the close control";
}

// The catalogue is kept by code, whatever order the folder lists, so a seed reproduces the offers.
TEST_F(EnhancementTest, OffersFollowTheSortedCatalogueAndRepeatForASeed) {
  auto play = [&] {
    // File names order the folder the other way round from the codes.
    Load({});
    const std::vector<std::string> codes{"Alpha", "Beta", "Delta", "Gamma", "Kappa", "Zeta"};
    for (std::size_t i = 0; i < codes.size(); ++i) {
      files.Write("templates/Enhancements/Level1/" + std::to_string(codes.size() - i) + ".json",
                  R"({"name": ")" + codes[i] + R"(", "components": [{"type": "RectTransform"}, {"type": "Guanbiqianghua"}]})");
    }
    Load({});
    std::vector<std::string> seen;
    for (int opening = 0; opening < 2; ++opening) {
      Open();
      for (const std::string& code : Shown()) seen.push_back(code);
      PickFirst();
    }
    std::vector<std::string> catalogue;
    for (const auto& e : manager->enhancementPrefabsByLevel.at(1)) catalogue.push_back(e.code);
    EXPECT_EQ(catalogue, codes);
    return seen;
  };
  const std::vector<std::string> once = play();
  EXPECT_EQ(play(), once);
}

class EnhancementContentTest : public EngineFixture {};

// The battle's re-roll buttons, clicked where they stand, grey out after their one use.
TEST_F(EnhancementContentTest, TheBattlesRerollButtonsGreyOutOnceUsed) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step();
  EnhancementManager* manager = EnhancementManager::Instance();
  ASSERT_EQ(manager->rerollButtons.size(), manager->spawnPoints.size());
  manager->uiPanel->SetActive(true);
  manager->OnUIActive(true);
  Step();
  Button* reroll = manager->rerollButtons[1].get();
  ASSERT_TRUE(reroll->interactable());
  const std::string before = manager->spawnedObjects.at(1).code;
  Vector3 corners[4];
  reroll->GetComponent<RectTransform>()->GetWorldCorners(corners);
  Click({(corners[0].x + corners[2].x) / 2, 1080.0f - (corners[0].y + corners[2].y) / 2});
  EXPECT_NE(manager->spawnedObjects.at(1).code, before) << "the click re-rolled the middle place";
  EXPECT_FALSE(reroll->interactable());
  EXPECT_TRUE(manager->rerollButtons[0]->interactable());
}

// Every card of the battle's catalogue, clicked on a fresh battle: it changes the economy it promises and
// closes the panel. Ten a level keep the ten openings of the 35 waves supplied.
TEST_F(EnhancementContentTest, EveryCardOfTheBattleDoesSomethingAndCloses) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  EnhancementManager::Instance()->LoadAllEnhancementPrefabs();
  const auto catalogue = EnhancementManager::Instance()->enhancementPrefabsByLevel;
  ASSERT_EQ(catalogue.size(), 3u);
  for (const auto& [level, cards] : catalogue) {
    EXPECT_EQ(cards.size(), 10u) << "level " << level;
    for (const EnhancementManager::Enhancement& card : cards) {
      ASSERT_TRUE(engine().LoadSceneNow("Battle"));
      Step();
      EnhancementManager* manager = EnhancementManager::Instance();
      SunValueManager* sun = SunValueManager::Instance();
      PlantsJ* shop = PlantsJ::Instance();
      SunSpawner* drops = SunSpawner::Instance();
      auto economy = [&] {
        return std::make_tuple(sun->currentLevel, sun->currentExperience, sun->Exper, sun->upgradeMode, shop->freeD,
                               shop->enableFreeRefreshOnDraw, shop->freeRefreshProbability, drops->yanggShu);
      };
      manager->uiPanel->SetActive(true);
      GameObject* copy = Instantiate(card.prefab.get(), manager->uiPanel->transform());
      Step();
      EXPECT_NE(copy->transform()->Find("Picture")->gameObject()->GetComponent<Image>()->sprite, nullptr) << card.code;
      EXPECT_FALSE(copy->transform()->Find("Text")->gameObject()->GetComponent<Text>()->text.empty()) << card.code;
      const auto before = economy();
      copy->GetComponent<Button>()->onClick.Invoke();
      EXPECT_NE(economy(), before) << card.code << " changes nothing";
      EXPECT_EQ(sun->Exper, 4) << card.code << ": buying experience stays as it was";
      EXPECT_FALSE(manager->uiPanel->activeSelf()) << card.code << " does not close the panel";
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
