// Hierarchy and derived world values.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public WorldTest {
protected:
    // A rotated, scaled, moved parent: a child under it has a different local position.
    GameObject* MakeParent(const char* name, Vector3 at, float degrees, Vector3 scale) {
        GameObject* p = world.CreateObject(name);
        p->transform().SetLocalPosition(at);
        p->transform().SetLocalRotation(degrees);
        p->transform().SetLocalScale(scale);
        return p;
    }
};

TEST_F(TransformTest, WorldPositionFollowsParentRotationAndScale) {
    GameObject* p = MakeParent("p", {2, 1, 0}, 90.0f, {2, 2, 1});
    GameObject* c = world.CreateObject("c", &p->transform());
    c->transform().SetLocalPosition({1, 0, 0});
    ExpectNear(c->transform().position(), {2, 3, 0});  // (1,0) scaled to (2,0), turned to (0,2)
    EXPECT_FLOAT_EQ(c->transform().rotation(), 90.0f);
    ExpectNear(c->transform().lossyScale(), {2, 2, 1});
    ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({0.5f, -3, 0})),
               {0.5f, -3, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionRotationAndScale) {
    GameObject* a = MakeParent("a", {-1.5f, 2, 0}, 30.0f, {1.5f, 1.5f, 1});
    GameObject* b = MakeParent("b", {3, -4, 0}, -45.0f, {0.5f, 0.5f, 1});
    GameObject* c = world.CreateObject("c", &a->transform());
    c->transform().SetLocalPosition({0.7f, -0.2f, 0});
    c->transform().SetLocalRotation(10.0f);
    const Vector3 before = c->transform().position();

    c->transform().SetParent(&b->transform());
    ExpectNear(c->transform().position(), before);
    EXPECT_NEAR(c->transform().rotation(), 40.0f, 1e-4f);
    ExpectNear(c->transform().lossyScale(), {1.5f, 1.5f, 1});
    EXPECT_EQ(b->transform().childCount(), 1);
    EXPECT_EQ(a->transform().childCount(), 0);

    c->transform().SetParent(nullptr);
    ExpectNear(c->transform().position(), before);
    ExpectNear(c->transform().localPosition(), before);
}

TEST_F(TransformTest, ReparentingWithoutKeepingWorldKeepsLocalValues) {
    GameObject* a = MakeParent("a", {5, 5, 0}, 0.0f, {1, 1, 1});
    GameObject* c = world.CreateObject("c");
    c->transform().SetLocalPosition({1, 2, 0});
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().localPosition(), {1, 2, 0});
    ExpectNear(c->transform().position(), {6, 7, 0});
}

TEST_F(TransformTest, CyclesAreRefused) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", &a->transform());
    a->transform().SetParent(&b->transform());
    a->transform().SetParent(&a->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndAreFoundByName) {
    GameObject* bough = world.CreateObject("bough");
    for (const char* n : {"Slot1", "Slot2", "Slot3", "Slot4"})
        world.CreateObject(n, &bough->transform());
    ASSERT_EQ(bough->transform().childCount(), 4);
    EXPECT_EQ(bough->transform().GetChild(2)->gameObject().name(), "Slot3");
    EXPECT_EQ(bough->transform().GetChild(4), nullptr);
    EXPECT_EQ(bough->transform().GetChild(-1), nullptr);
    Transform* slot1 = bough->transform().Find("Slot1");
    ASSERT_NE(slot1, nullptr);
    slot1->SetAsLastSibling();
    EXPECT_EQ(bough->transform().GetChild(3), slot1);
    EXPECT_EQ(slot1->GetSiblingIndex(), 3);
    slot1->SetSiblingIndex(1);
    EXPECT_EQ(bough->transform().GetChild(1), slot1);
    EXPECT_EQ(bough->transform().Find("Slot9"), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = world.CreateObject("off");
    off->SetActive(false);
    GameObject* c = world.CreateObject("c");
    c->AddComponent<Recorder>(&events, "c");
    events.clear();
    c->transform().SetParent(&off->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(events, (std::vector<std::string>{"c OnDisable"}));
    c->transform().SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}

}  // namespace
}  // namespace engine::testing
