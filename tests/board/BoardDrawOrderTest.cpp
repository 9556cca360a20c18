#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "board/planting/PlantingSystem.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class BoardDrawOrderTest : public EngineFixture {};

// On the real board: what moves in the rows (a row-1 zombie's head, a shot lobbed high over row 1) passes
// over the top bar, so the bar never cuts a head off; a carried plant passes over both bars, and the
// screen's labels and panels are over all. The bottom bar lies under the bench, whose tiles and plant
// shadows draw on the lawn's layer.
TEST_F(BoardDrawOrderTest, TheRowsPassOverTheTopBarAndTheBarsStayUnderTheCarriedPlantAndTheHud) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step(2);
  const auto* topBar = GameObject::Find("/Board/TopBar")->GetComponent<SpriteRenderer>();
  const auto* bottom = GameObject::Find("/Board/Bottom")->GetComponent<SpriteRenderer>();
  // A zombie's head in row 1 and a lobbed shot high over it, both where the top bar is.
  auto mover = [&](const char* name, int layer) {
    auto* r = Add<SpriteRenderer>(Make(name));
    r->sprite = topBar->sprite;
    r->SetSortingLayerIndex(layer);
    r->SetSortingOrder(1000);
    r->transform()->SetPosition(topBar->transform()->position());
    return r;
  };
  const auto* zombie = mover("Zombie", SortingLayer::NameToIndex("Row1"));
  // By name: a stored template's renderer resolves its layer's index only once it is in a scene.
  const auto* shot = mover(
      "Shot", SortingLayer::NameToIndex(Resources::Load<GameObject>("shots/Cabbage")->GetComponent<SpriteRenderer>()->sortingLayerName()));

  Transform* slot = GameObject::Find("/Bench/Bench 1")->transform();
  Instantiate(Resources::Load<GameObject>("plants/1001_1"), slot->position(), 0.0f, slot);
  Step();
  const Vector3 w = slot->position();
  const Vector2 bench{960.0f + 100.0f * w.x, 540.0f - 100.0f * w.y};
  MouseDown(0, bench);
  Step();
  MouseMove({bench.x + 10.0f, bench.y});
  Step();
  GameObject* carried = PlantingSystem::Instance()->currentFollowingPlant.get();
  ASSERT_NE(carried, nullptr);

  const auto items = engine().graphics().BuildDrawList();
  auto at = [&](const Renderer* r) {
    return std::find_if(items.begin(), items.end(), [r](const DrawItem& i) { return i.sequence == r->sequence(); }) - items.begin();
  };
  const auto firstScreen = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.screenSpace; }) - items.begin();
  ASSERT_LT(firstScreen, static_cast<std::ptrdiff_t>(items.size())) << "the HUD draws";
  for (const Renderer* over : {zombie, shot}) {
    EXPECT_LT(at(topBar), at(over)) << over->gameObject()->name;
    EXPECT_LT(at(over), firstScreen) << over->gameObject()->name;
  }
  // The plant's root renderer holds no picture; what it shows is drawn by the renderers below it.
  int drawn = 0;
  for (const SpriteRenderer* part : carried->GetComponentsInChildren<SpriteRenderer>()) {
    if (at(part) == static_cast<std::ptrdiff_t>(items.size())) continue;
    ++drawn;
    EXPECT_LT(at(topBar), at(part)) << part->gameObject()->name;
    EXPECT_LT(at(bottom), at(part)) << part->gameObject()->name;
    EXPECT_LT(at(part), firstScreen) << part->gameObject()->name;
  }
  EXPECT_GT(drawn, 0) << "the carried plant is drawn";
}

}  // namespace
}  // namespace fr::test
