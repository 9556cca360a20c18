/*
 * Builds one plant from a template written to temporary content and checks how the sorting layer
 * of its root sprite decides which of its parts work and which layer its children are drawn on. A
 * test sets the root's layer, steps one frame and compares five on/off states read together. Three
 * situations occur: Plant-0 is the bench, a row layer is the field, and Follow is the hand that
 * carries the plant. The step matters, because a new layer has no effect on the switches until the
 * next tick.
 */
#include <gtest/gtest.h>

#include "plants/PlantAttack.h"
#include "plants/Plantsx.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/figures/SyncSortingLayers.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class SyncSortingLayersTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The attack controller aims at the layer "Zombie": the content must declare it.
    files.Write("project.json", R"({"tags": [], "layers": ["UI", "Zombie"], "sortingLayers": ["Plant-0", "Follow", "Row1", "Row2"]})");
    files.Write("scenes/scenes.json", R"(["S"])");
    files.Write("scenes/S.json", R"({"objects": []})");
    // A plant as its template says it: the controller named by type among several behaviours.
    files.Write("templates/plant.json", R"({"name": "P", "components": [
        {"type": "SpriteRenderer", "sortingLayer": "Plant-0"},
        {"type": "Plantsx"}, {"type": "EquipmentManager"}, {"type": "PlantAttack"},
        {"type": "BoxCollider2D"}, {"type": "CircleCollider2D"},
        {"type": "SyncSortingLayers", "componentsToToggle": ["#PlantAttack"], "colliders2DToToggle": ["."],
         "colliders2DAllToggle": ["#CircleCollider2D"], "plantShadow": "Shadow", "huoHuan": "Ring"}],
      "children": [
        {"name": "Body", "components": [{"type": "SpriteRenderer", "sortingLayer": "Plant-0"}],
         "children": [{"name": "Leaf", "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "Shadow", "components": [{"type": "SpriteRenderer", "sortingLayer": "Row2"}],
         "children": [{"name": "Under", "components": [{"type": "SpriteRenderer", "sortingLayer": "Row2"}]}]},
        {"name": "Ring"}]})");
    Restart(files.path());
    plant = Instantiate(Resources::Load<GameObject>("plant"));
    // After this step the switches match the starting layer Plant-0, so a test may read the bench
    // state without calling Place first.
    Step();
  }

  void Place(const char* layer) {
    plant->GetComponent<SpriteRenderer>()->SetSortingLayerName(layer);
    Step();
  }

  // The defaulted equality lets one EXPECT_EQ compare all five states. benchCollider is the box,
  // which works on the bench and on the field; fieldCollider is the circle, which works on the
  // field only.
  struct Switches {
    bool attack, benchCollider, fieldCollider, shadow, ring;
    bool operator==(const Switches&) const = default;
  };
  // The shadow is judged by its renderer's enabled flag and the ring by its object's own active
  // flag, so the two are not switched the same way. The plant needs both colliders and direct
  // children named Shadow and Ring.
  Switches Read() const {
    return {plant->GetComponent<PlantAttack>()->enabled(), plant->GetComponent<BoxCollider2D>()->enabled(),
            plant->GetComponent<CircleCollider2D>()->enabled(),
            plant->transform()->Find("Shadow")->GetComponent<SpriteRenderer>()->enabled(),
            plant->transform()->Find("Ring")->gameObject()->activeSelf()};
  }

  TempContent files;
  GameObject* plant = nullptr;
};

TEST_F(SyncSortingLayersTest, ThePlantsLayerSwitchesWhatWorksAndPaintsItsChildren) {
  // The values follow the order of the fields in Switches: on the bench only the box collider and
  // the shadow are on, in the hand nothing is.
  const Switches bench{false, true, false, true, false}, field{true, true, true, true, true}, hand{false, false, false, false, false};
  EXPECT_EQ(Read(), bench);
  Place("Row1");
  EXPECT_EQ(Read(), field);
  // Leaf has no layer in the template and sits two levels below the root, so Row1 here shows that
  // the painting goes deeper than direct children.
  EXPECT_EQ(plant->transform()->Find("Body/Leaf")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Row1");
  Place("Follow");
  EXPECT_EQ(Read(), hand);
  Place("Plant-0");
  EXPECT_EQ(Read(), bench);
  // The shadow's subtree keeps its layer through every move.
  EXPECT_EQ(plant->transform()->Find("Shadow")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Row2");
  // The root is never put on Row2 in this test, so this value can only be the one from the
  // template.
  EXPECT_EQ(plant->transform()->Find("Shadow/Under")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Row2");
}

TEST_F(SyncSortingLayersTest, AShadowPaintedWithTheWholePlantReturnsToItsOwnLayer) {
  // Placing a plant may paint every renderer it has with the position's layer, the shadow's too.
  for (SpriteRenderer* r : plant->GetComponentsInChildren<SpriteRenderer>(true)) r->SetSortingLayerName("Plant-0");
  // The loop has just overwritten the shadow's Row2 with Plant-0. The layer it returns to must
  // therefore come from before that painting, not from what its renderer holds now.
  Place("Row1");
  EXPECT_EQ(plant->transform()->Find("Shadow")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Row2");
  EXPECT_EQ(plant->transform()->Find("Body")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Row1");
}

TEST_F(SyncSortingLayersTest, AChangeTakesEffectOnTheNextTickAndASpritelessPlantKeepsItsSwitches) {
  // Set directly and not through Place, whose step would hide the delay being tested.
  plant->GetComponent<SpriteRenderer>()->SetSortingLayerName("Row1");
  EXPECT_FALSE(plant->GetComponent<PlantAttack>()->enabled());
  Step();
  EXPECT_TRUE(plant->GetComponent<PlantAttack>()->enabled());
  Destroy(plant->GetComponent<SpriteRenderer>());
  Step();
  // Without a root sprite there is no layer to go by. The step above runs the tick in that state
  // and this call enters the update directly; the attack must stay on as Row1 left it.
  plant->GetComponent<SyncSortingLayers>()->UpdateChildrenSortingLayer();
  EXPECT_TRUE(plant->GetComponent<PlantAttack>()->enabled());
}

}  // namespace
}  // namespace fr::test
