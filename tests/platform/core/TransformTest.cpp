/*
 * Checks how a transform's local values and its parents combine into world placement, and how the
 * tree of children is ordered, searched and kept free of cycles. The tests build small
 * hierarchies, change a node and often read the result from a relative, so a stale value there
 * would show.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class TransformTest : public EngineFixture {};

void ExpectNear(Vector3 got, Vector3 want) {
  // Scaling and turning in float leave rounding errors, so exact equality would be too strict.
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesParentsAndFollowsTheirChanges) {
  Transform* parent = Make("p")->transform();
  Transform* child = Make("c", parent->gameObject())->transform();
  parent->SetPosition({2, 1});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2, 1});
  child->SetLocalPosition({1, 0});
  ExpectNear(child->position(), {2, 3});  // (1,0) scaled by 2, turned 90 degrees, moved by (2,1)
  EXPECT_FLOAT_EQ(child->rotation(), 90);
  parent->SetPosition({0, 0});
  ExpectNear(child->position(), {0, 2});
  // Setting the world place solves for the local one: (-4,0) turned back by 90 degrees is (0,4),
  // and halved for the scale is (0,2).
  child->SetPosition({-4, 0});
  ExpectNear(child->localPosition(), {0, 2});
}

TEST_F(TransformTest, MirroredParentMovesChildrenToTheOtherSide) {
  Transform* parent = Make("p")->transform();
  Transform* child = Make("c", parent->gameObject())->transform();
  parent->SetLocalScale({-1, 1, 1});
  child->SetLocalPosition({1, 0});
  ExpectNear(child->position(), {-1, 0});
  ExpectNear(parent->InverseTransformPoint({-3, 2}), {3, 2});
}

TEST_F(TransformTest, ReparentKeepsWorldPlacementOrLocalValues) {
  Transform* a = Make("a")->transform();
  Transform* b = Make("b")->transform();
  Transform* item = Make("item")->transform();
  a->SetPosition({10, 0});
  a->SetLocalScale({2, 2, 1});
  item->SetPosition({12, 4});
  item->SetParent(a, true);
  ExpectNear(item->position(), {12, 4});
  // (12,4) less the parent's (10,0) is (2,4), halved by its scale to (1,2).
  ExpectNear(item->localPosition(), {1, 2});
  ExpectNear(item->lossyScale(), {1, 1, 1});
  // Keeps the local (1,2) instead; b stands at the origin, so the world place becomes the same.
  item->SetParent(b, false);
  ExpectNear(item->localPosition(), {1, 2});
  ExpectNear(item->position(), {1, 2});
  item->SetParent(nullptr);
  EXPECT_EQ(item->parent(), nullptr);
  // An object without a parent joins the end of the scene's roots.
  EXPECT_EQ(scene().roots().back(), item->gameObject());
}

TEST_F(TransformTest, CannotBecomeItsOwnDescendant) {
  GameObject* a = Make("a");
  GameObject* b = Make("b", a);
  a->transform()->SetParent(b->transform());
  // b is already below a, so the move is refused with an error and a stays a root.
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
  GameObject* p = Make("p");
  GameObject* x = Make("x", p);
  GameObject* y = Make("y", p);
  GameObject* z = Make("z", y);
  EXPECT_EQ(y->transform()->GetSiblingIndex(), 1);
  y->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->transform()->GetChild(0), y->transform());
  EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
  y->transform()->SetSiblingIndex(99);  // clamps to the end
  EXPECT_EQ(p->transform()->GetChild(1), y->transform());
  EXPECT_EQ(p->transform()->Find("y/z"), z->transform());
  // Each .. climbs one level: from z to y, then to p, whose child x is found.
  EXPECT_EQ(z->transform()->Find("../../x"), x->transform());
  EXPECT_EQ(p->transform()->Find("nope"), nullptr);
  EXPECT_EQ(z->path(), "/p/y/z");
  z->SetActive(false);
  EXPECT_EQ(p->transform()->Find("y/z"), z->transform());  // paths reach inactive children
  EXPECT_TRUE(z->transform()->IsChildOf(p->transform()));
}

}  // namespace
}  // namespace fr::test
