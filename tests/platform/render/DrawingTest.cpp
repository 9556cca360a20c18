/*
 * Checks what the engine hands over for drawing, and how screen points relate to the world. Tests
 * create renderers, canvases or particles, call BuildDrawList and compare the items' order, colour
 * and placement; an item is traced to its source through the sequence number both carry. The
 * camera and letterbox tests work on numbers alone, between window, design pixels and world units.
 * The last tests cover sorting layers that are not declared, which are logged at run time but stop
 * a content load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class DrawingTest : public EngineFixture {
 protected:
  void SetUp() override {
    // A layer's index is its position in this list, from "Default" at 0 to "Follow" at 3, and that
    // index decides the drawing order.
    engine().content().project().sortingLayers = {"Default", "Row1", "Plant-0", "Follow"};
    sprite.path = "test";
    sprite.size = {2, 1};
  }
  SpriteRenderer* Sprite(const std::string& name, const char* layer, int order) {
    auto* r = Add<SpriteRenderer>(Make(name));
    // Renderers point at the fixture's one sprite rather than owning a copy, so a change to it
    // would show in all of them.
    r->sprite = &sprite;
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return r;
  }
  // The type needs its namespace here because the method Sprite hides the plain name inside the
  // class.
  fr::Sprite sprite;
};

TEST_F(DrawingTest, TheDrawListSortsByLayerThenOrderThenCreation) {
  // Orders are chosen to contradict the layers: -5 in the last layer still draws last and 100 in
  // the first layer draws first. Despite its name, "late" is created before "early", and so wins
  // their tie.
  SpriteRenderer* follow = Sprite("follow", "Follow", -5);
  SpriteRenderer* late = Sprite("late", "Row1", 2);
  SpriteRenderer* early = Sprite("early", "Row1", 2);
  SpriteRenderer* back = Sprite("back", "Default", 100);
  const auto items = engine().graphics().BuildDrawList();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].sequence, back->sequence());
  EXPECT_EQ(items[1].sequence, late->sequence());  // same layer and order: creation order
  EXPECT_EQ(items[2].sequence, early->sequence());
  EXPECT_EQ(items[3].sequence, follow->sequence());
  // In the same layer as "back" the order decides, -5 before 100. The list is built anew, so the
  // change shows at once.
  follow->SetSortingLayerName("Default");
  EXPECT_EQ(engine().graphics().BuildDrawList()[0].sequence, follow->sequence());
}

// A screen overlay is the screen's own layer: whatever its sorting layer and order, it draws over every
// world item, sprites and world-space canvases alike, which sort among the sprites by their layer.
TEST_F(DrawingTest, ScreenOverlaysDrawOverTheWholeWorld) {
  // The canvas draws nothing by itself; the image on its child panel gives the draw item, which
  // carries the canvas's sequence number.
  auto canvas = [this](const std::string& name, RenderMode mode, const char* layer, int order) {
    GameObject* root = Make(name);
    Add<RectTransform>(root);
    auto* c = Add<Canvas>(root);
    c->renderMode = mode;
    c->SetSortingLayerName(layer);
    c->SetSortingOrder(order);
    GameObject* panel = Make(name + " panel", root);
    Add<RectTransform>(panel);
    Add<Image>(panel);
    return c;
  };
  // A braced list is evaluated from left to right, so the overlays are created first and creation
  // order cannot produce the expected result by accident.
  const std::vector<std::pair<std::string, std::uint64_t>> drawn = {
      {"hud", canvas("hud", RenderMode::ScreenSpaceOverlay, "Default", -100)->sequence()},
      {"menu", canvas("menu", RenderMode::ScreenSpaceOverlay, "Default", 5)->sequence()},
      {"popups", canvas("popups", RenderMode::WorldSpace, "Row1", 0)->sequence()},
      {"carried", Sprite("carried", "Follow", 1000)->sequence()},
      {"zombie", Sprite("zombie", "Row1", 7)->sequence()},
  };
  std::vector<std::string> order;
  for (const DrawItem& item : engine().graphics().BuildDrawList()) {
    for (const auto& [name, sequence] : drawn) {
      if (item.sequence == sequence) order.push_back(name + (item.screenSpace ? " (screen)" : ""));
    }
  }
  // In the world Row1 comes before Follow, and order 0 before 7 within Row1. The overlays follow,
  // -100 before 5, although their layer is the lowest.
  EXPECT_EQ(order, (std::vector<std::string>{"popups", "zombie", "carried", "hud (screen)", "menu (screen)"}));
}

TEST_F(DrawingTest, OnlyEnabledRenderersOnActiveObjectsWithASpriteAreDrawn) {
  SpriteRenderer* a = Sprite("a", "Default", 0);
  SpriteRenderer* b = Sprite("b", "Default", 0);
  SpriteRenderer* c = Sprite("c", "Default", 0);
  // Each renderer is left out for a different reason. Reactivating one object brings back just
  // that one, since the other two reasons still hold.
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  c->sprite = nullptr;
  EXPECT_TRUE(engine().graphics().BuildDrawList().empty());
  b->gameObject()->SetActive(true);
  EXPECT_EQ(engine().graphics().BuildDrawList().size(), 1u);
}

TEST_F(DrawingTest, ItemsCarryPlacementTintAndABrighteningMaterial) {
  SpriteRenderer* r = Sprite("r", "Default", 0);
  r->transform()->SetPosition({3, 4});
  r->transform()->SetLocalScale({-1, 2, 1});
  r->color = Color{1, 0.5f, 0.5f, 1};
  // The tint and the material colour multiply without being capped at 1: red is 1 x 2 = 2, green
  // and blue are 0.5 x 2 = 1.
  r->material().color = Color{2, 2, 2, 1};  // a hit flash
  r->flipX = true;
  const DrawItem item = engine().graphics().BuildDrawList().at(0);
  EXPECT_EQ(item.tx, 3);
  EXPECT_EQ(item.ty, 4);
  EXPECT_EQ(item.a, -1);
  EXPECT_EQ(item.d, 2);
  EXPECT_EQ(item.color, (Color{2, 1, 1, 1}));
  EXPECT_TRUE(item.flipX);
  EXPECT_EQ(item.size, (Vector2{2, 1}));
}

TEST_F(DrawingTest, CameraMapsDesignPixelsToTheWorldAndBack) {
  GameObject* eye = Make("Main Camera");
  eye->tag = "MainCamera";
  auto* camera = Add<Camera>(eye);
  eye->transform()->SetPosition({1, 2, -10});
  ASSERT_EQ(Camera::main(), camera);
  // The middle of the 1920 x 1080 design area maps to the camera's own position.
  const Vector3 centre = camera->ScreenToWorldPoint({960, 540});
  EXPECT_NEAR(centre.x, 1, 1e-5f);
  EXPECT_NEAR(centre.y, 2, 1e-5f);
  const Vector3 topLeft = camera->ScreenToWorldPoint({0, 0});
  EXPECT_NEAR(topLeft.x, 1 - 9.6f, 1e-4f);  // 100 pixels a unit at the default size
  EXPECT_NEAR(topLeft.y, 2 + 5.4f, 1e-4f);
  // The point is 2 units right of the camera and 3 below it. Screen y grows downwards, so it lands
  // at 960 + 200 = 1160 and 540 + 300 = 840.
  const Vector2 back = camera->WorldToScreenPoint({3, -1});
  EXPECT_NEAR(back.x, 1160, 1e-3f);
  EXPECT_NEAR(back.y, 840, 1e-3f);

  // The height fits at scale 1, which leaves 2560 - 1920 = 640 pixels, 320 on each side.
  const Letterbox wide = Letterbox::Fit(2560, 1080);  // bars left and right
  EXPECT_NEAR(wide.x, 320, 1e-3f);
  EXPECT_NEAR(wide.width, 1920, 1e-3f);
  // The width limits the scale to 1280 / 1920 = 2/3, so the picture is 720 high with (1024 - 720)
  // / 2 = 152 above it. Going back, y = 512 gives (512 - 152) x 1.5 = 540.
  const Letterbox small = Letterbox::Fit(1280, 1024);  // bars above and below
  EXPECT_NEAR(small.height, 720, 1e-3f);
  EXPECT_NEAR(small.y, 152, 1e-3f);
  const Vector2 p = small.DesignFromWindow({640, 512});
  EXPECT_NEAR(p.x, 960, 1e-3f);
  EXPECT_NEAR(p.y, 540, 1e-3f);
}

// The mouse lands on what is drawn under it: window points scaled to the output's pixels, then through
// the letterbox of those pixels.
TEST(LetterboxTest, MousePointsMapToTheDesignPointDrawnThere) {
  struct Case {
    const char* what;
    int pointsW, pointsH, pixelsW, pixelsH;
    Vector2 point, design;
  };
  // In the row with side bars the scale is 700 / 1080 and the picture starts at about 177.78, so
  // 242.5926 lies 64.81 pixels inside it, which is 100 design pixels. With a window size of zero
  // there is nothing to scale by, and the point comes back unchanged.
  const Case cases[] = {
      {"desktop-sized window", 1920, 1080, 1920, 1080, {960, 845}, {960, 845}},
      {"smaller window", 1280, 720, 1280, 720, {640, 494}, {960, 741}},
      {"high density: half the points", 960, 540, 1920, 1080, {480, 422.5f}, {960, 845}},
      {"bars left and right", 1600, 700, 1600, 700, {242.5926f, 0}, {100, 0}},
      {"bars above and below", 1280, 1024, 1280, 1024, {0, 152}, {0, 0}},
      {"size not known yet", 0, 0, 1920, 1080, {100, 200}, {100, 200}},
  };
  for (const Case& c : cases) {
    const Vector2 got = Letterbox::DesignFromPoint(c.point, c.pointsW, c.pointsH, c.pixelsW, c.pixelsH);
    EXPECT_NEAR(got.x, c.design.x, 0.01f) << c.what;
    EXPECT_NEAR(got.y, c.design.y, 0.01f) << c.what;
  }
}

TEST_F(DrawingTest, ParticlesBurstFadeAndEnd) {
  GameObject* o = Make("dirt");
  auto* ps = Add<ParticleSystem>(o);
  ps->burstCount = 6;
  ps->lifetime = 0.5f;
  ps->gravity = 5.0f;
  Step();  // plays on its first frame
  EXPECT_EQ(ps->particleCount(), 6);
  const auto first = engine().graphics().BuildDrawList();
  ASSERT_EQ(first.size(), 6u);
  // At 0.3 of the 0.5 second lifetime the particles still exist but have faded. Another 0.3 takes
  // them past their end, and the system stops by itself.
  AdvanceSeconds(0.3);
  const auto later = engine().graphics().BuildDrawList();
  EXPECT_LT(later[0].color.a, first[0].color.a);
  AdvanceSeconds(0.3);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(DrawingTest, LayersSetByIndexCarryTheirNameAndUnknownOnesAreReported) {
  SpriteRenderer* r = Sprite("r", "Row1", 0);
  const int follow = SortingLayer::NameToIndex("Follow");
  EXPECT_EQ(follow, 3);
  r->SetSortingLayerIndex(follow);
  EXPECT_EQ(r->sortingLayerName(), "Follow");
  EXPECT_EQ(engine().graphics().BuildDrawList()[0].sortingLayer, 3);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  EXPECT_EQ(SortingLayer::NameToIndex("Row9"), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the sorting layer \"Row9\" is not declared in project.json"));
  // With four layers the highest index is 3, so 4 is the first bad one.
  r->SetSortingLayerIndex(4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'r': there is no sorting layer 4"));
  EXPECT_EQ(r->sortingLayerName(), "Follow") << "a bad index changes nothing";
  r->SetSortingLayerName("Row9");
  // The failed lookup, the bad index and the undeclared name each add one error. A bad index keeps
  // the old layer, but an undeclared name does not: the renderer falls back to index 0.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(r->sortingLayerIndex(), 0) << "an undeclared name sorts as Default";
}

TEST_F(DrawingTest, AnUndeclaredSortingLayerStopsTheLoad) {
  TempContent files;
  files.Write("project.json", R"({"sortingLayers": ["Row1"]})");
  files.Write("scenes/scenes.json", R"(["S"])");
  files.Write("scenes/S.json", R"({"objects": [{"components": [{"type": "SpriteRenderer", "sortingLayer": "Row9"}]}]})");
  try {
    // Restart must throw while loading the scene. The path in the error points at the component as
    // a whole, not at its "sortingLayer" field.
    Restart(files.path());
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.jsonPath(), "/objects/0/components/0");
    EXPECT_EQ(e.problem(), "the sorting layer \"Row9\" is not declared in project.json");
  }
}

}  // namespace
}  // namespace fr::test
