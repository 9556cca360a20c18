// Draws small scenes through the software renderer, headless, and reads pixels back.
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class RenderTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["MainCamera"], "sortingLayers": ["Back", "Front"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write(
        "sprites/red.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ff0000"/></svg>)");
    files.Write(
        "sprites/grey.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#808080"/></svg>)");
    Restart(files.path());
    GameObject* eye = Make("Main Camera");
    eye->tag = "MainCamera";
    Add<Camera>(eye)->backgroundColor = Color::black();
  }
  SpriteRenderer* Sprite(const char* path, Vector2 at, const char* layer) {
    auto* r = Add<SpriteRenderer>(Make(path));
    r->sprite = engine().content().Load<fr::Sprite>(path);
    r->SetSortingLayerName(layer);
    r->transform()->SetPosition(at);
    return r;
  }
  void Draw() { target.Draw(engine().graphics().BuildDrawList(), sdl::View::Of(Camera::main())); }
  void Expect(int x, int y, int r, int g, int b, int tolerance = 8) {
    int pr = 0, pg = 0, pb = 0;
    target.PixelAt(x, y, pr, pg, pb);
    EXPECT_NEAR(pr, r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(pg, g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(pb, b, tolerance) << "at " << x << "," << y;
  }

  TempContent files;
  // Members are built in this order and destroyed in reverse: SDL is up before the font and the
  // target are made, and the target, which takes the font, goes first at the end.
  sdl::SdlSystem sdl{true};
  sdl::FontFace font = sdl::LocateFont("");
  sdl::OffscreenTarget target{1920, 1080, font};
};

// A --font file that SDL_ttf cannot open falls back as a missing one does, with one warning, instead of
// failing at every text size and drawing no text.
TEST_F(RenderTest, AFontFileThatIsNoFontFallsBackLikeAMissingOne) {
  const sdl::FontFace found = sdl::LocateFont("");
  files.Write("garbage.ttf", std::string(4096, 'x'));
  files.Write("empty.ttf", "");
  const std::pair<std::string, const char*> given[] = {
      {(files.path() / "garbage.ttf").string(), "cannot be used"},
      {(files.path() / "empty.ttf").string(), "cannot be used"},
      {(files.path() / "missing.ttf").string(), "cannot be read"},
      {files.path().string(), "cannot be read"},  // a folder
  };
  for (const auto& [file, problem] : given) {
    log.Clear();
    const sdl::FontFace face = sdl::LocateFont(file);
    EXPECT_EQ(face.file, found.file) << file;
    ASSERT_GE(log.Count(LogLevel::Warning), 1) << file;
    EXPECT_EQ(log.Count(LogLevel::Warning), found.file.empty() ? 2 : 1) << file;
    EXPECT_NE(log.entries().front().message.find(problem), std::string::npos) << log.entries().front().message;
  }
  if (found.file.empty()) GTEST_SKIP() << "no Chinese font on this machine to give by path";
  log.Clear();
  EXPECT_EQ(sdl::LocateFont(found.file).file, found.file);  // a real font is taken as given
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(RenderTest, SpritesLandWhereTheCameraSaysAndSortByLayer) {
  Sprite("red", {0, 0}, "Back");
  Sprite("grey", {0.5f, 0}, "Front");  // over the red one's right half
  Sprite("red", {-5, 2}, "Back")->transform()->SetLocalScale({2, 1, 1});
  Draw();
  Expect(930, 540, 255, 0, 0);       // the red square at the centre, 100 pixels a unit
  Expect(1000, 540, 128, 128, 128);  // the grey one in front
  Expect(700, 540, 0, 0, 0);         // background
  Expect(460 - 90, 340, 255, 0, 0);  // the stretched copy reaches 100 pixels left of its centre
  Expect(460 + 90, 340, 255, 0, 0);
}

TEST_F(RenderTest, AMaterialColourAboveOneBrightens) {
  SpriteRenderer* r = Sprite("grey", {0, 0}, "Back");
  r->material().color = Color{2, 2, 2, 1};
  Draw();
  // 128 x 2 = 256, which the target holds as 255.
  Expect(960, 540, 255, 255, 255, 4);
  r->material().color = Color{1, 0, 0, 1};
  Draw();
  Expect(960, 540, 128, 0, 0);
}

TEST_F(RenderTest, LabelsInkChineseTextAndEmptyOnesDrawNothing) {
  ASSERT_FALSE(font.file.empty()) << "no Chinese font installed";
  GameObject* canvas = Make("Canvas");
  Add<RectTransform>(canvas);
  Add<Canvas>(canvas);
  GameObject* label = Make("Label", canvas);
  auto* rect = Add<RectTransform>(label);
  rect->SetSizeDelta({400, 200});
  auto* text = Add<Text>(label);
  text->text = "<color=#00ff00>阳光</color>";
  text->fontSize = 160;
  text->alignment = TextAnchor::MiddleCenter;
  Step();
  Draw();
  int inked = 0;
  for (int x = 760; x < 1160; x += 2) {
    for (int y = 440; y < 640; y += 2) {
      int r = 0, g = 0, b = 0;
      target.PixelAt(x, y, r, g, b);
      if (g > 200 && r < 60 && b < 60) ++inked;
    }
  }
  EXPECT_GT(inked, 400);  // two Han characters in green, not empty boxes or nothing
  text->text.clear();
  log.Clear();
  Draw();
  Expect(960, 540, 0, 0, 0);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(RenderTest, ImagesFillAndOverlaysDrawOverTheWorld) {
  Sprite("red", {0, 0}, "Front");
  GameObject* canvas = Make("Canvas");
  Add<RectTransform>(canvas);
  Add<Canvas>(canvas);
  GameObject* bar = Make("Bar", canvas);
  auto* rect = Add<RectTransform>(bar);
  rect->SetSizeDelta({400, 40});
  auto* image = Add<Image>(bar);
  image->color = Color{0, 0, 1, 1};
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 0.5f;
  Step();
  Draw();
  Expect(800, 540, 0, 0, 255);  // the filled half, over the red sprite's row
  Expect(959, 540, 0, 0, 255);
  Expect(1000, 540, 255, 0, 0);  // the unfilled half shows the world beneath
}

}  // namespace
}  // namespace fr::test
