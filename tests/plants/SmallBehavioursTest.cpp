/*
 * Checks small self-contained behaviours: two that place copies of a template, one that removes
 * its object after a time, one that follows a target and one that glides to a clicked point. The
 * fixture starts the engine on a nearly empty project and loads the "Mark" template that the
 * spawning tests copy. Each test adds one behaviour to a plain object, advances time and looks at
 * the scene.
 */
#include <gtest/gtest.h>

#include "plants/Huijn.h"
#include "plants/Shilihua.h"
#include "platform/render/Camera.h"
#include "presentation/figures/Cuih.h"
#include "presentation/figures/Follower.h"
#include "presentation/figures/MoveOnClick.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class SmallBehavioursTest : public EngineFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", "{}");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("templates/Mark.json", R"({"name": "Mark"})");
    Restart(files.path());
    // Loaded after Restart, so that the template comes from the files written above.
    mark = Resources::Load<GameObject>("Mark");
  }
  TempContent files;
  GameObject* mark = nullptr;
};

TEST_F(SmallBehavioursTest, ADropLandsJustBelowWithTheSameRotation) {
  GameObject* o = Make("Effect");
  o->transform()->SetPosition({3, 2, 0});
  o->transform()->SetRotation(30.0f);
  Add<Shilihua>(o)->targetPrefab.Reset(mark);
  Step();
  const GameObject* made = scene().Find("Mark(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_NEAR(made->transform()->position().x, 3.0f, 1e-6f);
  // The copy is made 0.22 below its maker: 2 - 0.22 = 1.78.
  EXPECT_NEAR(made->transform()->position().y, 1.78f, 1e-6f);
  EXPECT_EQ(made->transform()->position().z, 0.0f);
  EXPECT_NEAR(made->transform()->rotation(), 30.0f, 1e-4f);

  // With no prefab assigned a warning is logged instead of a copy being made.
  Add<Shilihua>(Make("Bare"));
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Target Prefab is not assigned."));
}

TEST_F(SmallBehavioursTest, ReplacingMakesTheCopyWhereTheObjectWasAndRemovesIt) {
  GameObject* o = Make("Egg");
  o->transform()->SetPosition({1, -1, 0});
  Add<Huijn>(o)->prefabToSpawn.Reset(mark);
  Step();
  // Nothing is replaced until Spawn is called; the object and its copy are then looked up after
  // one more Step.
  o->GetComponent<Huijn>()->Spawn();
  Step();
  EXPECT_EQ(scene().Find("Egg"), nullptr);
  const GameObject* made = scene().Find("Mark(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform()->position(), (Vector3{1, -1, 0}));
}

TEST_F(SmallBehavioursTest, ShortLivedObjectsGoAfterTheirLifetime) {
  GameObject* o = Make("Spark");
  Add<Cuih>(o)->lifeTime = 0.5f;
  // 0.4 s is inside the 0.5 s lifetime, and 0.2 s more passes it.
  AdvanceSeconds(0.4);
  EXPECT_NE(scene().Find("Spark"), nullptr);
  AdvanceSeconds(0.2);
  EXPECT_EQ(scene().Find("Spark"), nullptr);
}

TEST_F(SmallBehavioursTest, AFollowerStaysOnItsTargetAndStopsWhenItIsGone) {
  GameObject* leader = Make("Leader");
  GameObject* o = Make("Shadow");
  Add<Follower>(o)->target.Reset(leader->transform());
  leader->transform()->SetPosition({2, 3, 0});
  Step();
  EXPECT_EQ(o->transform()->position(), (Vector3{2, 3, 0}));
  Destroy(leader);
  // The follower must keep its last position when its target is destroyed, not jump to the origin
  // or fail.
  Step(2);
  EXPECT_EQ(o->transform()->position(), (Vector3{2, 3, 0}));
}

TEST_F(SmallBehavioursTest, MovingOnAClickApproachesThePointExponentially) {
  GameObject* eye = Make("Camera");
  // The click is given in screen coordinates, so a tagged camera is needed to relate them to the
  // scene.
  eye->tag = "MainCamera";
  eye->transform()->SetPosition({0, 0, -10});
  Add<Camera>(eye);
  GameObject* o = Make("Walker");
  o->transform()->SetPosition({0, 0, 1});
  auto* walker = Add<MoveOnClick>(o);
  Step();
  // Before a click the target is the walker's own position, so it stays put.
  EXPECT_EQ(walker->targetPosition, (Vector3{0, 0, 1}));
  MouseDown(0, ScreenOf(Vector3{4, 2, 0}));
  Step();
  EXPECT_NEAR(walker->targetPosition.x, 4.0f, 1e-4f);
  EXPECT_NEAR(walker->targetPosition.y, 2.0f, 1e-4f);
  EXPECT_EQ(walker->targetPosition.z, 1.0f) << "its own depth";
  const float first = o->transform()->position().x;
  // The step covers 5 x 1/60 = 1/12 of the remaining distance: 4 / 12 is about 0.333.
  EXPECT_NEAR(first, 4.0f * 5.0f / 60.0f, 1e-3f) << "a twelfth of the way in one frame";
  MouseUp(0, ScreenOf(Vector3{4, 2, 0}));
  // Each frame leaves 11/12 of the gap, so after 180 frames what remains is far below the
  // tolerance. The walk goes on although the button has been released.
  AdvanceSeconds(3.0);
  EXPECT_NEAR(o->transform()->position().x, 4.0f, 1e-3f);
  EXPECT_EQ(o->transform()->position().z, 1.0f);
}

}  // namespace
}  // namespace fr::test
