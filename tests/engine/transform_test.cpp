// Hierarchy and derived world values.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "world_fixture.h"

namespace engine::testing {
namespace {

// The tolerance is absolute and applies to each axis. A failure is reported at these lines rather
// than at the caller's, so callers that run many cases add a trace of their own.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public WorldTest {
protected:
    // A rotated, scaled, moved parent: a child under it has a different local position.
    GameObject* MakeParent(const char* name, Vector3 at, float degrees, Vector3 scale) {
        // The object starts as a root, so the values set here are local and world values at once.
        // A caller that parents it afterwards must pass false to SetParent to keep them as local
        // values.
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
    // Adding the parent's position (2,1) to the turned offset (0,2) gives (2,3).
    ExpectNear(c->transform().position(), {2, 3, 0});  // (1,0) scaled to (2,0), turned to (0,2)
    EXPECT_FLOAT_EQ(c->transform().rotation(), 90.0f);
    ExpectNear(c->transform().lossyScale(), {2, 2, 1});
    // Going to world space and back must return the same point, which checks the two conversions
    // against each other under rotation and scale.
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

    // Without a second argument SetParent keeps the world values and works out new local ones.
    c->transform().SetParent(&b->transform());
    ExpectNear(c->transform().position(), before);
    // The world rotation is 30 + 10 = 40 degrees. Under b, turned by -45, that takes a local
    // rotation of 85; the world scale of 1.5 likewise takes a local scale of 3 under b's 0.5.
    EXPECT_NEAR(c->transform().rotation(), 40.0f, 1e-4f);
    ExpectNear(c->transform().lossyScale(), {1.5f, 1.5f, 1});
    EXPECT_EQ(b->transform().childCount(), 1);
    EXPECT_EQ(a->transform().childCount(), 0);

    c->transform().SetParent(nullptr);
    ExpectNear(c->transform().position(), before);
    // A root has no parent to be relative to, so its local position equals its world position.
    ExpectNear(c->transform().localPosition(), before);
}

TEST_F(TransformTest, ReparentingWithoutKeepingWorldKeepsLocalValues) {
    GameObject* a = MakeParent("a", {5, 5, 0}, 0.0f, {1, 1, 1});
    GameObject* c = world.CreateObject("c");
    c->transform().SetLocalPosition({1, 2, 0});
    // With false the local position (1,2) stays and the world position moves to (5,5) + (1,2) =
    // (6,7). Keeping the world values would have left the object at (1,2).
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().localPosition(), {1, 2, 0});
    ExpectNear(c->transform().position(), {6, 7, 0});
}

TEST_F(TransformTest, CyclesAreRefused) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", &a->transform());
    // b is already below a, so this would close a loop; the next call would make a its own parent.
    // Both are ignored and the hierarchy stays as it was.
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
    // Valid indices run from 0 to 3 here. One past the end and a negative index both give null.
    EXPECT_EQ(bough->transform().GetChild(4), nullptr);
    EXPECT_EQ(bough->transform().GetChild(-1), nullptr);
    Transform* slot1 = bough->transform().Find("Slot1");
    ASSERT_NE(slot1, nullptr);
    // The order becomes Slot2, Slot3, Slot4, Slot1; moving Slot1 to index 1 afterwards gives
    // Slot2, Slot1, Slot3, Slot4.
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
    // c's own active flag is not touched. It goes inactive only through its parent, which is why
    // detaching it below makes it active again.
    c->transform().SetParent(&off->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_EQ(events, (std::vector<std::string>{"c OnDisable"}));
    c->transform().SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}

// World values are kept between reads; every change that moves an object in the
// world must show in the next read, for it and everything below it. Each case
// reads the whole tree first (so every value is kept), changes something, then
// compares each object with a fresh chain of objects built from the same local
// values, which has nothing kept yet.
class WorldPoseCacheTest : public TransformTest {
protected:
    // root > mid > leaf, and another root; all moved, turned and scaled.
    void Build() {
        root = MakeParent("root", {1, -2, 0}, 15.0f, {1.5f, 1.5f, 1});
        mid = MakeParent("mid", {0.5f, 0.25f, 0.1f}, -30.0f, {2, 0.5f, 1});
        // Passing false keeps the local values just given to mid. The default would recompute them
        // to hold its world pose, and the tree would no longer have the numbers written here.
        mid->transform().SetParent(&root->transform(), false);
        leaf = MakeParent("leaf", {0.3f, -0.7f, 0.2f}, 50.0f, {1, 1, 1});
        leaf->transform().SetParent(&mid->transform(), false);
        other = MakeParent("other", {-3, 4, 0}, 120.0f, {0.75f, 1.25f, 1});
    }

    // Those still there (a case may destroy one).
    std::vector<GameObject*> all() const {
        std::vector<GameObject*> live;
        for (const Handle<GameObject>& h : {root, mid, leaf, other}) {
            // The handle is tested first because a destroyed object can't be asked anything. An
            // object whose destruction has been requested but not yet carried out still has a
            // valid handle, hence the second test.
            if (h && !h->isPendingDestroy()) live.push_back(h.Get());
        }
        return live;
    }

    void ReadAll() {
        // The results are thrown away on purpose: reading is what makes each object keep its world
        // values, so that a change which fails to renew them leaves a stale one to be caught.
        for (GameObject* o : all()) {
            (void)o->transform().position();
            (void)o->transform().rotation();
            (void)o->transform().lossyScale();
        }
    }

    // The same chain of local values on new objects, read once.
    void ExpectFresh(const Transform& t, const std::string& label) {
        std::vector<const Transform*> chain;
        for (const Transform* at = &t; at != nullptr; at = at->parent()) {
            // Inserting at the front puts the root first, so the loop below can create each copy
            // under a parent that already exists.
            chain.insert(chain.begin(), at);
        }
        // Null makes the first copy a root. The chain holds at least t itself, so after the loop
        // this points to the copy of t.
        Transform* parent = nullptr;
        for (const Transform* at : chain) {
            GameObject* copy = world.CreateObject("copy", parent);
            copy->transform().SetLocalPosition(at->localPosition());
            copy->transform().SetLocalRotation(at->localRotation());
            copy->transform().SetLocalScale(at->localScale());
            parent = &copy->transform();
        }
        SCOPED_TRACE(label + ": " + t.gameObject().name());
        // Comparing with a copy avoids writing out expected numbers, which would be hard to give
        // by hand for turned objects under uneven scales.
        ExpectNear(t.position(), parent->position());
        EXPECT_NEAR(t.rotation(), parent->rotation(), 1e-4f);
        ExpectNear(t.lossyScale(), parent->lossyScale());
        ExpectNear(t.TransformPoint({1, 2, 0}), parent->TransformPoint({1, 2, 0}));
        ExpectNear(t.InverseTransformPoint({1, 2, 0}), parent->InverseTransformPoint({1, 2, 0}));
        // Destroying the topmost copy takes the whole chain with it. The copies stay until the
        // next frame, which the caller runs after each case.
        world.Destroy(&parent->root().gameObject());
    }

    // Handles rather than pointers, since one case destroys mid and all() must be able to notice.
    // Build points them at new objects for each case.
    Handle<GameObject> root, mid, leaf, other;
};

TEST_F(WorldPoseCacheTest, EveryChangeReachesTheObjectAndEverythingBelowIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"leaf moved",
         [&] {
             leaf->transform().SetLocalPosition({2, 2, 0});
         }},
        {"leaf placed in the world",
         [&] {
             leaf->transform().SetPosition({-1, 5, 0});
         }},
        {"leaf turned in the world", [&] { leaf->transform().SetRotation(200.0f); }},
        {"parent moved",
         [&] {
             mid->transform().SetLocalPosition({-1, 1, 0.5f});
         }},
        {"parent turned", [&] { mid->transform().SetLocalRotation(75.0f); }},
        {"parent flipped",
         [&] {
             mid->transform().SetLocalScale({-2, 0.5f, 1});
         }},
        {"root scaled",
         [&] {
             root->transform().SetLocalScale({3, 0.25f, 2});
         }},
        {"root turned", [&] { root->transform().SetRotation(-90.0f); }},
        {"root placed",
         [&] {
             root->transform().SetPosition({7, 7, 7});
         }},
        {"parent moved to another root keeping its place",
         [&] { mid->transform().SetParent(&other->transform(), true); }},
        {"parent moved to another root keeping its local values",
         [&] { mid->transform().SetParent(&other->transform(), false); }},
        {"parent made a root", [&] { mid->transform().SetParent(nullptr, false); }},
        {"new root of the parent moved after the move",
         [&] {
             mid->transform().SetParent(&other->transform(), false);
             ReadAll();
             other->transform().SetLocalPosition({0, -6, 0});
         }},
        {"old root moved after the parent left it",
         [&] {
             mid->transform().SetParent(&other->transform(), true);
             ReadAll();
             root->transform().SetLocalScale({0.1f, 0.1f, 1});
         }},
        {"leaf moved out before its parent is destroyed",
         [&] {
             leaf->transform().SetParent(&other->transform(), true);
             world.Destroy(mid.Get());
             RunFrames(1);
             ReadAll();
             other->transform().SetLocalRotation(-10.0f);
         }},
        {"changed back to the same values",
         [&] {
             mid->transform().SetLocalPosition({9, 9, 0});
             ReadAll();
             mid->transform().SetLocalPosition({0.5f, 0.25f, 0.1f});
         }},
    };
    for (const Case& c : cases) {
        Build();
        ReadAll();
        c.change();
        for (GameObject* o : all()) ExpectFresh(o->transform(), c.name);
        RunFrames(1);  // the copies go
    }
}

}  // namespace
}  // namespace engine::testing
