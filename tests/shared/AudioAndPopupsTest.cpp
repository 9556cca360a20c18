/*
 * Checks sound playback and damage numbers on a headless engine: what was played is read from the
 * backend's record, and messages from the captured log. The sound tests go through the one
 * AudioManager made on demand and share a one-second clip. Most number tests build a world-space
 * canvas, an inactive template and a manager by hand, then follow a hit from ShowDamage to a child
 * of the canvas and back into the pool. The last test fires its hits in the shipped Battle scene,
 * whose own layout decides whether the numbers overlap.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/content/PlayerSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "presentation/popups/DamagePopupController.h"
#include "shared/AudioManager.h"
#include "shared/DamagePopup.h"
#include "shared/DamagePopupManager.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class AudioManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    clip.path = "hit";
    // Long enough that the three spaced sounds, started within 8 frames (0.13 s), all still play
    // when the fourth comes.
    clip.length = 1.0f;
  }
  AudioClip clip;
};

TEST_F(AudioManagerTest, IsMadeOnFirstUseAndKeptAcrossLoads) {
  AudioManager* a = AudioManager::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AudioManager::Instance(), a);
  EXPECT_TRUE(a->gameObject()->keptAcrossLoads());
  EXPECT_TRUE(a->musicSource->loop);
}

TEST_F(AudioManagerTest, CapsAtTwentyAndCrowdedSoundsPlaySofter) {
  AudioManager* a = AudioManager::Instance();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) Step(4);  // more than 0.05 s apart: not crowded
    a->PlaySound(&clip, 1.0f);
  }
  a->PlaySound(&clip, 1.0f);  // at once after the third: crowded, 3 playing
  const auto& played = backend.audio().recent();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_FLOAT_EQ(played[2].volume, 1.0f);
  // 0.512 is 0.8 x 0.8 x 0.8, one factor for each of the three sounds still playing. The third
  // sound had company too but kept full volume, since it came 4/60 = 0.067 s after the second.
  EXPECT_NEAR(played[3].volume, 0.512f, 1e-5f);
  // Four are playing already, so 16 of these 30 fill the places up to 20 and 14 are turned away.
  for (int i = 0; i < 30; ++i) a->PlaySound(&clip, 1.0f);
  EXPECT_EQ(a->soundsPlaying(), 20u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Reached maximum concurrent sounds."));
  AdvanceSeconds(1.1);  // they end; places free up
  EXPECT_EQ(a->soundsPlaying(), 0u);
  a->PlaySound(&clip, 1.0f);
  EXPECT_EQ(a->soundsPlaying(), 1u);
}

TEST_F(AudioManagerTest, MusicKeepsItsVolumeAndPausesAndResumes) {
  AudioManager* a = AudioManager::Instance();
  a->SetMusicVolume(0.3f);
  // The negative volume brings no level of its own, so the 0.3 set before must be what reaches the
  // backend.
  a->PlayMusic(&clip, -1.0f, true);
  EXPECT_FLOAT_EQ(backend.audio().recent().back().volume, 0.3f);
  a->PauseMusic();
  EXPECT_TRUE(a->isMusicPaused);
  a->ResumeMusic();
  EXPECT_FALSE(a->isMusicPaused);
  a->StopMusic();
  // Without a clip on the source there is nothing to replay, and the call must end in a warning.
  a->musicSource->clip = nullptr;
  a->ReplayMusic();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No music clip set to replay."));
}

class DamagePopupTest : public EngineFixture {
 protected:
  void SetUp() override {
    GameObject* canvasObject = Make("Canvas");
    Add<RectTransform>(canvasObject);
    canvas = Add<Canvas>(canvasObject);
    canvas->renderMode = RenderMode::WorldSpace;
    prefab = Make("Popup");
    Add<RectTransform>(prefab);
    auto* number = Add<Text>(Make("Number", prefab));
    Add<DamagePopup>(prefab)->textComponent.Reset(number);
    prefab->SetActive(false);
    GameObject* m = Make("Popups");
    // The host stays inactive until the canvas and the template are assigned, so the manager has
    // both by the time its object becomes active.
    m->SetActive(false);
    manager = Add<DamagePopupManager>(m);
    manager->uiCanvas.Reset(canvas);
    manager->damagePopupPrefab.Reset(prefab);
    m->SetActive(true);
  }
  Canvas* canvas = nullptr;
  GameObject* prefab = nullptr;
  DamagePopupManager* manager = nullptr;
};

TEST_F(DamagePopupTest, NumbersWalkTheSixOffsetsAndComeBackFromThePool) {
  // Three steps of 30 down, then the same three one column to the right; the seventh number starts
  // over at the first offset. Hit 4 at {1, 2} thus belongs at {31, -28}.
  const Vector3 expected[] = {{0, 0}, {0, -30}, {0, -60}, {30, 0}, {30, -30}, {30, -60}, {0, 0}};
  std::vector<GameObject*> shown;
  for (int i = 0; i < 7; ++i) {
    manager->ShowDamage(i, Vector3{1, 2});
    // A new number is appended as the canvas's last child, which is how the test gets hold of it.
    shown.push_back(canvas->transform()->GetChild(canvas->transform()->childCount() - 1)->gameObject());
  }
  for (int i = 0; i < 7; ++i) {
    const Vector3 want = expected[i] + Vector3{1, 2};
    EXPECT_EQ(shown[static_cast<std::size_t>(i)]->transform()->localPosition(), want) << i;
  }
  EXPECT_EQ(shown[6]->GetComponent<DamagePopup>()->textComponent->text, "6");
  // All seven started in the same frame, so 0.35 s (21 frames) ends them together. They are
  // switched off, not destroyed, which keeps the pointers in `shown` usable below.
  AdvanceSeconds(0.35);
  EXPECT_EQ(manager->pooled(), 7u);
  EXPECT_FALSE(shown[0]->activeSelf());
  manager->ShowDamage(0, Vector3{});
  EXPECT_EQ(manager->pooled(), 6u);  // reused, not made anew
  // The pool hands out the number shown first, and its old text must be replaced.
  EXPECT_EQ(shown[0]->GetComponent<DamagePopup>()->textComponent->text, "0");
  EXPECT_TRUE(shown[0]->activeSelf());
}

TEST_F(DamagePopupTest, SwitchedOffNothingShowsAndABadTemplateLeaksNothing) {
  manager->SetEnablePopups(false);
  manager->ShowDamage(5, Vector3{});
  EXPECT_EQ(manager->popupCount, 0);
  manager->SetEnablePopups(true);
  Destroy(prefab->GetComponent<DamagePopup>());
  // The component is gone only after a frame, so the count of objects is taken after this step.
  Step();
  const std::size_t before = scene().allObjects().size();
  for (int i = 0; i < 5; ++i) manager->ShowDamage(1, Vector3{});
  // Gives copies discarded during the five calls a frame to disappear before objects are counted
  // again.
  Step();
  EXPECT_EQ(scene().allObjects().size(), before);
  EXPECT_EQ(manager->popupCount, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "DamagePopup component is missing on the prefab."));
}

TEST_F(DamagePopupTest, TheSwitchIsReadAtStartAndEachChangeSwitchesTheNumbers) {
  // Stored before the controller exists and opposite to the toggle's state, so the check after the
  // first frame can tell which of the two won.
  PlayerSettings::SetInt("IsDamagePopupEnabled", 0);
  auto* toggle = Add<Toggle>(Make("Switch"));
  toggle->SetIsOnWithoutNotify(true);
  auto* controller = Add<DamagePopupController>(Make("Controller"));
  controller->toggle.Reset(toggle);
  controller->damagePopupManager.Reset(manager);
  Step();
  EXPECT_FALSE(toggle->isOn()) << "the stored choice, not the toggle's own state";
  manager->ShowDamage(5, Vector3{});
  EXPECT_EQ(manager->popupCount, 0) << "off from the first frame";
  // {switch to, numbers shown after one more hit, stored}
  const std::tuple<bool, int, int> changes[] = {{true, 1, 1}, {false, 1, 0}, {true, 2, 1}};
  for (const auto& [on, shown, stored] : changes) {
    toggle->SetIsOn(on);
    manager->ShowDamage(5, Vector3{});
    EXPECT_EQ(manager->popupCount, shown) << "switched " << on;
    // The default of -1 tells a choice that was never stored from a stored 0.
    EXPECT_EQ(PlayerSettings::GetInt("IsDamagePopupEnabled", -1), stored) << "switched " << on;
  }
}

TEST_F(DamagePopupTest, TheManagerIsMadeOnDemandWithoutCanvasOrTemplate) {
  Destroy(manager->gameObject());
  // Once the old manager is really gone, Instance() has to make a new one.
  Step();
  DamagePopupManager* made = DamagePopupManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "DamagePopupManager");
  made->ShowDamage(3, Vector3{});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UI Canvas or Damage Popup Prefab is missing."));
}

// In the battle's own canvas the numbers of six quick hits on one zombie stand apart, none over another.
class ShippedDamagePopupTest : public EngineFixture {};

TEST_F(ShippedDamagePopupTest, SixHitsOnOneSpotPrintApart) {
  Restart(FIVEROWS_CONTENT_DIR);
  ASSERT_TRUE(engine().LoadSceneNow("Battle"));
  Step();
  DamagePopupManager* manager = DamagePopupManager::Instance();
  ASSERT_TRUE(manager && manager->uiCanvas);
  Transform* canvas = manager->uiCanvas->transform();
  // As many hits as there are offsets; a seventh would land on the first again.
  for (int hit = 0; hit < 6; ++hit) manager->ShowDamage(4040, Vector3{2.0f, 1.0f});
  Step();
  struct Box {
    float left, bottom, right, top;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < canvas->childCount(); ++i) {
    const GameObject* popup = canvas->GetChild(i)->gameObject();
    if (!popup->activeSelf()) continue;
    Vector3 c[4];
    popup->GetComponent<RectTransform>()->GetWorldCorners(c);
    boxes.push_back({c[0].x, c[0].y, c[2].x, c[2].y});
  }
  ASSERT_EQ(boxes.size(), 6u);
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    EXPECT_NEAR(boxes[a].right - boxes[a].left, 0.58f, 0.01f) << "the number's back keeps its size on screen";
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      // Two boxes are apart when one ends where the other begins, or before, on either axis.
      // Shared edges count as apart, with 1e-4 for rounding; six boxes make 15 pairs.
      const bool apart = boxes[a].right <= boxes[b].left + 1e-4f || boxes[b].right <= boxes[a].left + 1e-4f ||
                         boxes[a].top <= boxes[b].bottom + 1e-4f || boxes[b].top <= boxes[a].bottom + 1e-4f;
      EXPECT_TRUE(apart) << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace fr::test
