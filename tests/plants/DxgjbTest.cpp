/*
 * Checks a mushroom that shoots faster the farther away the zombie in its row is and hides when
 * one comes close. Dxgjb, on a child object, watches the row and sets "Suo"; Ku turns the distance
 * into a share of the plant's addSpeed each time Gxgs is called. The speed bond writes the same
 * field, so much of the testing is about Ku taking back its own share and nothing else. After a
 * zombie is moved or removed, a Step has to pass before the next call.
 */
#include <gtest/gtest.h>

#include "bonds/effects/BondJw.h"
#include "plants/Dxgjb.h"
#include "plants/Ku.h"
#include "plants/Plantsx.h"
#include "plants/Projectile.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "waves/WavesFixture.h"

namespace fr::test {
namespace {

class DxgjbTest : public WavesFixture {
 protected:
  void SetUp() override {
    files.Write("project.json", R"({"tags": ["Zombie", "Plant"], "layers": ["UI", "Zombie", "Plant"],
                                     "sortingLayers": ["Row1", "Row2"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    files.Write("animations/timid.json", R"({"parameters": {"Suo": {"type": "bool"}},
        "clips": {"idle": {"length": 1}}, "states": {"Idle": {"clip": "idle"}}})");
    Restart(files.path());
    GameObject* p = Make("Timid");
    p->SetLayer(LayerMask::NameToLayer("Plant"));
    attrs = Add<Plantsx>(p);
    auto* animator = Add<Animator>(p);
    animator->controller = engine().content().Load<AnimatorController>("timid");
    ku = Add<Ku>(p);
    ku->plantsxScript.Reset(attrs);
    GameObject* eyes = Make("Shexian", p);
    eyes->SetLayer(LayerMask::NameToLayer("Plant"));
    auto* trigger = Add<BoxCollider2D>(eyes);
    trigger->isTrigger = true;
    // Centred on the plant and 2 wide, the box reaches 1 to each side: a zombie at 0.5 touches it,
    // while those at 4, 5 and 10 do not.
    trigger->SetSize({2.0f, 0.6f});
    eyes_ = Add<Dxgjb>(eyes);
    eyes_->animator.Reset(animator);
    Step();
  }
  GameObject* ZombieAt(float x) {
    GameObject* z = ZombieTemplate();
    z->transform()->SetPosition({x, 0});
    return z;
  }
  bool Hidden() const { return eyes_->animator->GetBool("Suo"); }

  TempContent files;
  Plantsx* attrs = nullptr;
  Ku* ku = nullptr;
  Dxgjb* eyes_ = nullptr;
};

TEST_F(DxgjbTest, TheFartherTheZombieTheFasterItShootsAndAnEmptyRowGivesTheShareBack) {
  attrs->addSpeed = 0.3f;  // from a bond
  GameObject* z = ZombieAt(10.0f);
  Step();
  ku->Gxgs();
  // The bond's 0.3 plus a share of 0.5 for distance 10. At distance 4 the share is 0.2; both fit
  // 0.05 per unit.
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.8f);
  z->transform()->SetPosition({4.0f, 0});
  Step();
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.5f) << "the share is replaced, not added up";
  Destroy(z);
  Step();
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.3f);
  // The share is already back, so a second call on the empty row must not subtract it again.
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.3f);
}

TEST_F(DxgjbTest, TheShareSurvivesTheSpeedBondSettingAndGivingBackAddSpeed) {
  auto* bond = Add<BondJw>(attrs->gameObject());
  GameObject* z = ZombieAt(10.0f);
  Step();
  ku->Gxgs();
  ASSERT_FLOAT_EQ(attrs->addSpeed, 0.5f);
  bond->SetBondLevel(3);  // sets addSpeed to 0.2, remembering 0.5
  bond->ApplyEffect(attrs->gameObject());
  ASSERT_FLOAT_EQ(attrs->addSpeed, 0.2f);
  // The bond has overwritten the old share, so nothing may be subtracted first: 0.2 - 0.5 + 0.5
  // would leave 0.2, not 0.7.
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.7f) << "the share goes on top of what the bond set";
  Destroy(z);
  Step();
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.2f) << "not 0.2 - 0.5";
  bond->SetBondLevel(0);  // gives back 0.5, which held the share of that time
  bond->ApplyEffect(attrs->gameObject());
  // The 0.5 that the bond wrote back is an old share with no zombie behind it, so this call has to
  // bring the value down to the plant's own 0.
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.0f);
}

TEST_F(DxgjbTest, AGiveBackWithoutTheShareNeverGoesNegative) {
  auto* bond = Add<BondJw>(attrs->gameObject());
  bond->SetBondLevel(4);  // placed on the field: 0.3, remembering 0
  bond->ApplyEffect(attrs->gameObject());
  GameObject* z = ZombieAt(10.0f);
  Step();
  ku->Gxgs();
  ASSERT_FLOAT_EQ(attrs->addSpeed, 0.8f);
  // The bond writes 0 while Ku still has a share of 0.5 outstanding; subtracting it blindly would
  // give -0.5.
  bond->SetBondLevel(0);  // back to the bench: 0
  bond->ApplyEffect(attrs->gameObject());
  Destroy(z);
  Step();
  ku->Gxgs();
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.0f);
}

TEST_F(DxgjbTest, HidesWhileAZombieIsCloseAndShowsWhenItLeaves) {
  GameObject* z = ZombieAt(0.5f);
  // Two steps leave time for the physics to register the overlap and for the eyes to react.
  Step(2);
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(eyes_->isZombieInRange);
  z->transform()->SetPosition({5.0f, 0});
  Step(2);
  EXPECT_FALSE(Hidden());
  EXPECT_FALSE(eyes_->isZombieInRange);
}

TEST_F(DxgjbTest, EachReleaseCarriesThePlantsDamageOrItsCriticalHit) {
  GameObject* shot = Make("Burst");
  Add<Projectile>(shot);
  ku->projectilePrefab.Reset(shot);
  attrs->attackPower = 20;
  attrs->criticalDamageMultiplier = 2.5f;
  // Rate 0 gives the plain 20, and rate 1 makes the hit critical: 20 x 2.5 = 50.
  const std::pair<float, int> cases[] = {{0.0f, 20}, {1.0f, 50}};
  for (const auto& [rate, damage] : cases) {
    attrs->criticalRate = rate;
    ku->Kuz();
    Projectile* made = nullptr;
    for (Projectile* p : FindObjectsOfType<Projectile>()) {
      // The prefab is itself an object in the scene, so the name tells the copy from it.
      if (p->gameObject()->name == "Burst(Clone)") made = p;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->damage, damage) << "critical rate " << rate;
    EXPECT_EQ(made->transform()->position(), attrs->transform()->position());
    // Removed before the next round, so that its search finds the new shot and not this one.
    Destroy(made->gameObject());
    Step();
  }
}

TEST_F(DxgjbTest, WithoutItsEyesTheMushroomKeepsItsSpeed) {
  Destroy(eyes_->gameObject());
  Step();
  attrs->addSpeed = 0.3f;
  ZombieAt(10.0f);
  Step();
  ku->Gxgs();
  // With eyes, a zombie at 10 would have made this 0.8. Without them no share is added and the 0.3
  // is left untouched.
  EXPECT_FLOAT_EQ(attrs->addSpeed, 0.3f);
}

}  // namespace
}  // namespace fr::test
