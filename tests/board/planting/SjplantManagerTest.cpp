#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "plants/PlantHealth.h"
#include "shared/RunStatistics.h"

namespace fr::test {
namespace {

// The bench of the board fixture with template lists of two kinds: index 0 "X", index 1 "Y".
class SjplantManagerTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    for (int index = 0; index < 2; ++index) {
      const std::string kind = index == 0 ? "X" : "Y";
      bench->oneStarPlantPrefabs.emplace_back(Template(kind, 1, index));
      bench->twoStarPlantPrefabs.emplace_back(Template(kind, 2, index));
      bench->threeStarPlantPrefabs.emplace_back(Template(kind, 3, index));
    }
  }

  // A plant template away from every position, named as a template would be ("<kind>_<star>"); its
  // health tells the star the copy came from, whatever name the merge gives it.
  GameObject* Template(const std::string& kind, int star, int index) {
    GameObject* t = Make(kind + " template " + std::to_string(star));
    auto* attributes = Add<Plantsx>(t);
    attributes->plantname = kind + "_" + std::to_string(star);
    attributes->plantCode = kind;
    attributes->plantIndex = index;
    attributes->health = 100.0f * star;
    return t;
  }

  GameObject* Plant(const std::string& name, Transform* position, int index = 0) {
    GameObject* p = MakePlant(name.substr(0, 1), position);
    p->GetComponent<Plantsx>()->plantname = name;
    p->GetComponent<Plantsx>()->plantIndex = index;
    return p;
  }

  // The plant names on the bench, in bench order; "" for a free position.
  std::vector<std::string> BenchNames() const {
    std::vector<std::string> names;
    for (const Transform* p : benchPositions) {
      const GameObject* plant = PlantingSystem::PlantOn(p);
      names.push_back(plant && !plant->destroyPending() ? plant->GetComponent<Plantsx>()->plantname : "");
    }
    return names;
  }
  // "o" for each plant still standing, "-" for one removed.
  static std::string Standing(const std::vector<Ref<GameObject>>& plants) {
    std::string s;
    for (const Ref<GameObject>& p : plants) s += p && !p->destroyPending() ? 'o' : '-';
    return s;
  }
};

TEST_F(SjplantManagerTest, ThreeEqualOneStarPlantsBecomeATwoStarOnTheFirstFreeBenchPosition) {
  const std::vector<Ref<GameObject>> three{Plant("X_1", benchPositions[1]), Plant("X_1", benchPositions[3]),
                                           Plant("X_1", benchPositions[5])};
  Plant("Y_1", benchPositions[2], 1);
  const std::uint64_t soundsBefore = backend.audio().plays();
  bench->TryUpgradePlants();

  // One removal every 0.1 s in bench order, then the new plant 0.1 s after the last.
  std::vector<std::string> standing;
  for (int step = 0; step < 4; ++step) {
    AdvanceSeconds(0.05);
    standing.push_back(Standing(three));
    EXPECT_EQ(PlantingSystem::PlantOn(benchPositions[0]), nullptr) << "no new plant before 0.4 s";
    AdvanceSeconds(0.05);
  }
  EXPECT_EQ(standing, (std::vector<std::string>{"ooo", "-oo", "--o", "---"}));
  AdvanceSeconds(0.05);

  // The first free position at that moment lies before the freed ones.
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_2", "", "Y_1", "", "", "", ""}));
  const auto* merged = PlantingSystem::PlantOn(benchPositions[0])->GetComponent<Plantsx>();
  EXPECT_FLOAT_EQ(merged->health, 200.0f) << "the copy is the two-star template of the plant's index";
  EXPECT_EQ(merged->transform()->position(), benchPositions[0]->position());
  ASSERT_EQ(backend.audio().plays(), soundsBefore + 1);
  EXPECT_EQ(backend.audio().recent().back().clip, "plant");
  EXPECT_NE(benchPositions[0]->Find("Dirt(Clone)"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SjplantManagerTest, WhichBenchesMerge) {
  struct Case {
    const char* what;
    std::vector<std::string> bench;     // plant names by bench position, "" free
    std::vector<std::string> expected;  // after every merge has run
  };
  const std::vector<Case> cases{
      {"two equal plants", {"X_1", "X_1", "", "", "", "", ""}, {"X_1", "X_1", "", "", "", "", ""}},
      {"three of different stars", {"X_1", "X_2", "X_1", "", "", "", ""}, {"X_1", "X_2", "X_1", "", "", "", ""}},
      {"three-star plants never merge", {"X_3", "X_3", "X_3", "", "", "", ""}, {"X_3", "X_3", "X_3", "", "", "", ""}},
      {"a name without a star", {"X", "X", "X", "", "", "", ""}, {"X", "X", "X", "", "", "", ""}},
      {"a fourth equal plant stays", {"X_1", "X_1", "X_1", "X_1", "", "", ""}, {"X_2", "", "", "X_1", "", "", ""}},
      {"six make two merges", {"X_1", "X_1", "X_1", "X_1", "X_1", "X_1", ""}, {"X_2", "X_2", "", "", "", "", ""}},
      {"three two-stars give a three-star", {"", "X_2", "X_2", "X_2", "", "", ""}, {"X_3", "", "", "", "", "", ""}},
      {"a merge completes a group of the next star", {"X_2", "X_2", "X_1", "X_1", "X_1", "", ""}, {"X_3", "", "", "", "", "", ""}},
      {"two kinds merge side by side", {"X_1", "Y_1", "X_1", "Y_1", "X_1", "Y_1", ""}, {"X_2", "Y_2", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Transform* p : benchPositions) {
      if (GameObject* plant = PlantingSystem::PlantOn(p)) Destroy(plant);
    }
    Step();
    for (std::size_t i = 0; i < c.bench.size(); ++i) {
      if (!c.bench[i].empty()) Plant(c.bench[i], benchPositions[i], c.bench[i][0] == 'Y' ? 1 : 0);
    }
    bench->TryUpgradePlants();
    AdvanceSeconds(2.0);
    EXPECT_EQ(BenchNames(), c.expected);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SjplantManagerTest, FieldPlantsDoNotCountUntilMovedBackToTheBench) {
  Plant("X_1", benchPositions[0]);
  Plant("X_1", benchPositions[1]);
  Plant("X_1", benchPositions[2]);
  Drag(benchPositions[2], field[2]);
  ASSERT_NE(PlantingSystem::PlantOn(field[2]), nullptr);
  bench->TryUpgradePlants();
  AdvanceSeconds(1.0);
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_1", "X_1", "", "", "", "", ""}));

  Drag(field[2], benchPositions[4]);  // the move runs the check
  AdvanceSeconds(1.0);
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_2", "", "", "", "", "", ""}));
  EXPECT_EQ(PlantingSystem::PlantOn(field[2]), nullptr);
}

TEST_F(SjplantManagerTest, ACheckDuringAMergeClaimsNoPlantTwice) {
  Plant("X_1", benchPositions[0]);
  Plant("X_1", benchPositions[1]);
  Plant("X_1", benchPositions[2]);
  bench->TryUpgradePlants();
  AdvanceSeconds(0.15);  // one removed, two still standing
  Plant("X_1", benchPositions[3]);
  Plant("X_1", benchPositions[4]);
  bench->TryUpgradePlants();  // finds the two unclaimed newcomers only: no merge yet
  bench->TryUpgradePlants();
  AdvanceSeconds(2.0);
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_2", "", "", "X_1", "X_1", "", ""}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SjplantManagerTest, AMergeOwnsExactlyItsThreePlantsAndItsPlace) {
  // A plant being carried is not claimed; put back, the check it runs takes it.
  Plant("X_1", benchPositions[0]);
  Plant("X_1", benchPositions[1]);
  Plant("X_1", benchPositions[2]);
  const Vector2 third = Screen(benchPositions[2]);
  MouseMove(third);
  Step();
  MouseDown(0, third);
  Step();
  MouseMove(Offset(third, 40));
  Step();
  ASSERT_NE(board->currentFollowingPlant, nullptr);
  bench->TryUpgradePlants();
  AdvanceSeconds(1.0);
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_1", "X_1", "X_1", "", "", "", ""}));
  MouseMove(third);
  Step();
  MouseUp(0, third);
  Step();
  AdvanceSeconds(1.0);
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_2", "", "", "", "", "", ""}));

  // Claimed plants can be neither carried off to the lawn nor shovelled while the merge runs.
  Plant("Y_1", benchPositions[1], 1);
  Plant("Y_1", benchPositions[2], 1);
  Plant("Y_1", benchPositions[3], 1);
  bench->TryUpgradePlants();
  Drag(benchPositions[3], field[3]);
  EXPECT_EQ(PlantingSystem::PlantOn(field[3]), nullptr);
  AdvanceSeconds(1.0);
  EXPECT_EQ(BenchNames(), (std::vector<std::string>{"X_2", "Y_2", "", "", "", "", ""}));

  // Purchases during the merge fill every free position but the reserved one, and the merge still
  // produces its plant there (three-star plants, which never merge, stand for the purchases).
  Destroy(PlantingSystem::PlantOn(benchPositions[0]));
  Destroy(PlantingSystem::PlantOn(benchPositions[1]));
  Step();
  for (int i = 0; i < 3; ++i) Plant("X_1", benchPositions[i]);
  bench->TryUpgradePlants();
  AdvanceSeconds(0.15);
  EXPECT_FALSE(board->IsFree(benchPositions[0])) << "the first claimed plant's position is reserved once it is freed";
  int bought = 0;
  while (Transform* free = bench->GetNextAvailablePosition()) Plant(std::string(1, static_cast<char>('A' + bought++)) + "_3", free);
  EXPECT_EQ(bought, 4);
  AdvanceSeconds(1.0);
  EXPECT_EQ(BenchNames()[0], "X_2");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SjplantManagerTest, ADropOntoAPositionTakenWhileCarriedGoesBack) {
  GameObject* carried = Plant("X_1", benchPositions[5]);
  const Vector2 from = Screen(benchPositions[5]);
  MouseMove(from);
  Step();
  MouseDown(0, from);
  Step();
  MouseMove(Offset(from, 40));
  Step();
  MouseMove(Screen(benchPositions[6]));
  Step();
  GameObject* bought = Plant("Y_1", benchPositions[6], 1);  // a purchase lands where the hint is
  MouseUp(0, Screen(benchPositions[6]));
  Step();
  EXPECT_EQ(PlantingSystem::PlantOn(benchPositions[5]), carried);
  EXPECT_EQ(PlantingSystem::PlantOn(benchPositions[6]), bought);
  EXPECT_EQ(benchPositions[6]->gameObject()->GetComponentsInChildren<Plantsx>().size(), 1u);
}

TEST_F(SjplantManagerTest, FailuresLogAndLeaveTheMergedPlantsGone) {
  EXPECT_EQ(bench->GetTwoStarPlantPrefab(2), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "二星植物预制体列表中无效的索引: 2"));
  EXPECT_EQ(bench->GetOneStarPlantPrefab(-1), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "一星植物预制体列表中无效的索引: -1"));
  EXPECT_EQ(bench->GetThreeStarPlantPrefab(5), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "三星植物预制体列表中无效的索引: 5"));
  EXPECT_EQ(bench->GetThreeStarPlantPrefab(1)->GetComponent<Plantsx>()->plantname, "Y_3");

  // No template at the plant's index.
  log.Clear();
  for (int i = 0; i < 3; ++i) Plant("Z_1", benchPositions[i], 7);
  bench->TryUpgradePlants();
  AdvanceSeconds(1.0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "二星植物预制体列表中无效的索引: 7"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "未能获取星级为1，索引为7的预制体。"));
  EXPECT_EQ(BenchNames(), std::vector<std::string>(benchPositions.size(), ""));

  // A merge started directly holds no reservation: a bench filled meanwhile leaves it without a place.
  log.Clear();
  std::vector<Ref<Plantsx>> three;
  for (int i = 0; i < 3; ++i) three.emplace_back(Plant("X_1", benchPositions[i])->GetComponent<Plantsx>());
  bench->StartCoroutine(bench->UpgradePlantsWithDelay("X_1", three));
  AdvanceSeconds(0.35);
  for (Transform* p : benchPositions) {
    if (!PlantingSystem::PlantOn(p)) Plant("Y_2", p, 1);
  }
  AdvanceSeconds(1.0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "没有可用的位置来放置新的植物。"));
  const std::vector<std::string> names = BenchNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "X_2"), 0);

  bench->PrintWaitingList();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "当前没有等待升级的植物。"));
}

TEST_F(SjplantManagerTest, WithoutAPlantingSystemEachRemovalLogs) {
  for (int i = 0; i < 3; ++i) Plant("X_1", benchPositions[i]);
  Destroy(board->gameObject());
  Step();
  bench->TryUpgradePlants();
  AdvanceSeconds(1.0);
  int lines = 0;
  for (const LogEntry& e : log.entries()) lines += e.level == LogLevel::Error && e.message == "PlantingSystem 实例未初始化。";
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(BenchNames()[3], "X_2") << "the plants stay, and the new one takes the first free position";
}

TEST_F(SjplantManagerTest, StarLevelIsReadFromTheName) {
  EXPECT_EQ(SjplantManager::GetStarLevel("豌豆射手_1"), 1);
  EXPECT_EQ(SjplantManager::GetStarLevel("a_2"), 2);
  EXPECT_EQ(SjplantManager::GetStarLevel("a_3"), 3);
  EXPECT_EQ(SjplantManager::GetStarLevel("a_2_1"), 1) << "\"_1\" is looked for first";
  EXPECT_EQ(SjplantManager::GetStarLevel("a3"), 0);
  EXPECT_EQ(SjplantManager::GetStarLevel(""), 0);
}

}  // namespace
}  // namespace fr::test

namespace fr::test {
namespace {

class ShippedBenchTest : public EngineFixture {};

// The shipped bench knows the next star of every roster plant: three one-star pea shooters on the skirmish
// bench (which starts empty) become one two-star pea shooter.
TEST_F(ShippedBenchTest, ThreeOneStarPeaShootersBecomeATwoStar) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Skirmish"));
  Step(2);
  log.Clear();  // the lawn's bonds without an effect kind report themselves as it is set
  for (const char* slot : {"/Bench/Bench 1", "/Bench/Bench 2", "/Bench/Bench 3"}) {
    Transform* position = GameObject::Find(slot)->transform();
    Instantiate(Resources::Load<GameObject>("plants/1001_1"), position->position(), 0.0f, position);
  }
  const int set = RunStatistics::Current().plantsSet;
  SjplantManager::Instance()->TryUpgradePlants();
  AdvanceSeconds(1.0);
  EXPECT_EQ(RunStatistics::Current().plantsSet, set + 1) << "the merged plant is recorded as set on the board";
  std::vector<std::string> names;
  for (Transform* slot : GameObject::Find("/Bench")->transform()->children()) {
    if (const GameObject* plant = PlantingSystem::PlantOn(slot); plant && !plant->destroyPending()) {
      const std::string& name = plant->GetComponent<Plantsx>()->plantname;
      names.push_back(plant->GetComponent<Plantsx>()->plantCode + name.substr(name.rfind('_')));
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"1001_2"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Every kind the shipped bench lists is itself at each star: the name carries the star, the index is the
// list index and follows from the code, the three stars are one kind that does not weaken as it grows, and
// each star stands on the field with its picture and full health.
TEST_F(ShippedBenchTest, EveryListedPlantIsItsKindAtItsStarAndIndex) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  GameObject::Find("/ZombieSpawner")->SetActive(false);
  const SjplantManager* manager = SjplantManager::Instance();
  ASSERT_NE(manager, nullptr);
  const std::vector<Ref<GameObject>>* lists[] = {&manager->OneStarPlantPrefabs(), &manager->TwoStarPlantPrefabs(),
                                                 &manager->ThreeStarPlantPrefabs()};
  ASSERT_EQ(lists[1]->size(), lists[0]->size());
  ASSERT_EQ(lists[2]->size(), lists[0]->size());
  std::vector<Plantsx*> placed;
  int cell = 0;
  for (std::size_t index = 0; index < lists[0]->size(); ++index) {
    SCOPED_TRACE("index " + std::to_string(index));
    const Plantsx* first = nullptr;
    const Plantsx* previous = nullptr;
    for (int star = 1; star <= 3; ++star) {
      SCOPED_TRACE("star " + std::to_string(star));
      GameObject* prefab = (*lists[star - 1])[index].get();
      if (!first && star > 1) {
        EXPECT_EQ(prefab, nullptr) << "a kind is listed at every star or at none";
        continue;
      }
      if (!prefab) {
        EXPECT_EQ(first, nullptr) << "a kind is listed at every star or at none";
        continue;
      }
      const auto* plant = prefab->GetComponent<Plantsx>();
      ASSERT_NE(plant, nullptr);
      // The corn bond knows the corn cannon by its internal name; every other kind goes by its display name.
      const std::string base = plant->plantCode == "5003" ? "Ymjnp" : plant->xsname;
      EXPECT_EQ(plant->plantname, base + "_" + std::to_string(star));
      EXPECT_EQ(plant->plantIndex, static_cast<int>(index));
      ASSERT_EQ(plant->plantCode.size(), 4u);
      EXPECT_EQ(plant->plantIndex, (plant->plantCode.front() - '1') * 5 + (plant->plantCode.back() - '1'));
      if (first) {
        EXPECT_EQ(plant->plantCode, first->plantCode);
        EXPECT_EQ(plant->xsname, first->xsname);
        EXPECT_EQ(plant->bonds, first->bonds);
        EXPECT_GE(plant->health, previous->health) << "health does not fall as stars rise";
      } else {
        first = plant;
      }
      previous = plant;
      const int row = cell % 45 / 9 + 1;  // more stars than cells: some share a cell
      const int column = cell % 9 + 1;
      ++cell;
      Transform* position = GameObject::Find("/Field/Field " + std::to_string(row) + "-" + std::to_string(column))->transform();
      GameObject* copy = Instantiate(prefab, position->position(), 0.0f, position);
      placed.push_back(copy->GetComponent<Plantsx>());
      EXPECT_NE(copy->transform()->Find("Pose/Body")->GetComponent<SpriteRenderer>()->sprite, nullptr);
    }
  }
  EXPECT_GE(placed.size(), 3u * 12u) << "the twelve roster kinds at least";
  AdvanceSeconds(1.0);
  for (const Plantsx* plant : placed) {
    SCOPED_TRACE(plant->plantname);
    EXPECT_EQ(plant->GetComponent<PlantHealth>()->currentHealth, plant->health);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace fr::test
