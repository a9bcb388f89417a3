// Point queries against box and circle colliders.

#include <gtest/gtest.h>

#include "engine/box_collider2d.h"
#include "engine/circle_collider2d.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// Sets up one offset, scaled box and one circle under a scaled parent, then asks which collider
// lies under a point. The tests move, turn, disable, destroy and flatten these objects and repeat
// the query. Apart from the destruction, no frame is run between a change and its query, so
// queries must read the current transforms and states. Overlapping colliders are ranked nearest
// first, then oldest first.
class PointQueryTest : public WorldTest {
protected:
    void SetUp() override {
        // A bough-like box: 3 x 1 units, offset 0.5 to the right, at (-2, 1), scaled 2 in y.
        bough = world.CreateObject("bough");
        bough->transform().SetPosition({-2, 1, 0});
        bough->transform().SetLocalScale({1, 2, 1});
        box = bough->AddComponent<BoxCollider2D>();
        // Size and offset are in local units. The scale doubles the height, so the box covers 3 x
        // 2 world units around (-1.5, 1).
        box->size = {3, 1};
        box->offset = {0.5f, 0};
        // A button-like circle of radius 0.5 at (2, -3), its parent scaled 3.
        GameObject* holder = world.CreateObject("holder");
        holder->transform().SetLocalScale({3, 3, 1});
        button = world.CreateObject("button", &holder->transform());
        // Sets the world position after parenting, so the parent's scale of 3 enlarges the circle
        // without moving it away from (2, -3).
        button->transform().SetPosition({2, -3, 0});
        // The radius is left at its default. The later tests count on 0.5 x 3 = 1.5.
        circle = button->AddComponent<CircleCollider2D>();
    }

    GameObject* bough = nullptr;
    GameObject* button = nullptr;
    BoxCollider2D* box = nullptr;
    CircleCollider2D* circle = nullptr;
};

struct PointCase {
    Vector2 point;
    int expected;  // 0 none, 1 box, 2 circle
};

TEST_F(PointQueryTest, FindsTheColliderUnderThePointAndNothingBesideIt) {
    // Box spans x -3..0 (centre -1.5), y 0..2; circle centre (2,-3), radius 1.5.
    const PointCase cases[] = {
        {{-1.5f, 1.0f}, 1}, {{-2.99f, 0.01f}, 1}, {{-0.01f, 1.99f}, 1}, {{0.0f, 1.0f}, 1},
        {{0.05f, 1.0f}, 0}, {{-3.05f, 1.0f}, 0},  {{-1.5f, 2.05f}, 0},  {{-1.5f, -0.05f}, 0},
        {{2.0f, -3.0f}, 2}, {{3.45f, -3.0f}, 2},  {{2.0f, -1.55f}, 2},  {{3.1f, -1.9f}, 0},
        {{3.6f, -3.0f}, 0}, {{0.0f, 0.0f}, 1},    {{1.0f, 0.0f}, 0},
    };
    // Points on the edge count as hits, such as (0, 1) and the corner (0, 0). The point (3.1,
    // -1.9) lies 1.1 from the circle's centre on both axes, within its bounding square, but about
    // 1.56 away in a straight line, so it misses.
    for (const PointCase& c : cases) {
        Collider2D* hit = world.physics().OverlapPoint(c.point);
        Collider2D* expected = c.expected == 1   ? static_cast<Collider2D*>(box)
                               : c.expected == 2 ? static_cast<Collider2D*>(circle)
                                                 : nullptr;
        EXPECT_EQ(hit, expected) << "at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(PointQueryTest, FollowsTheTransformWhenItMovesAndTurns) {
    bough->transform().SetPosition({10, 10, 0});
    EXPECT_EQ(world.physics().OverlapPoint({-1.5f, 1.0f}), nullptr);
    // The offset moves along with the object, so the box centre is now (10.5, 10).
    EXPECT_EQ(world.physics().OverlapPoint({10.5f, 10.0f}), box);
    // The offset turns too, which puts the centre at (10, 10.5), with x from 9 to 11 and y from 9
    // to 12. Unturned, the box would give the opposite answer at both points below.
    bough->transform().SetLocalRotation(90.0f);  // the long side now runs along y
    EXPECT_EQ(world.physics().OverlapPoint({10.0f, 11.9f}), box);
    EXPECT_EQ(world.physics().OverlapPoint({11.9f, 10.0f}), nullptr);
}

TEST_F(PointQueryTest, IgnoresDisabledCollidersAndInactiveObjects) {
    box->SetEnabled(false);
    EXPECT_EQ(world.physics().OverlapPoint({-1.5f, 1.0f}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(world.physics().OverlapPoint({-1.5f, 1.0f}), box);
    // Switches off the parent, not the button, so the query must look at the state of the whole
    // chain.
    button->transform().parent()->gameObject().SetActive(false);
    EXPECT_EQ(world.physics().OverlapPoint({2.0f, -3.0f}), nullptr);
    world.Destroy(bough);
    RunFrames(1);
    EXPECT_EQ(world.physics().OverlapPoint({-1.5f, 1.0f}), nullptr);
}

TEST_F(PointQueryTest, OverlappingCollidersRankByDepthThenAge) {
    GameObject* front = world.CreateObject("front");
    // A smaller z is nearer the viewer, so this box ranks first although it is newer than the
    // bough.
    front->transform().SetPosition({-1.5f, 1.0f, -1.0f});
    auto* frontBox = front->AddComponent<BoxCollider2D>();
    GameObject* same = world.CreateObject("same");
    // Same depth as the bough, so age decides and the older box comes before this one.
    same->transform().SetPosition({-1.5f, 1.0f, 0.0f});
    auto* sameBox = same->AddComponent<BoxCollider2D>();

    EXPECT_EQ(world.physics().OverlapPoint({-1.5f, 1.0f}), frontBox);
    std::vector<Collider2D*> all;
    world.physics().OverlapPointAll({-1.5f, 1.0f}, all);
    EXPECT_EQ(all, (std::vector<Collider2D*>{frontBox, box, sameBox}));
}

TEST_F(PointQueryTest, ZeroScaleHitsNothing) {
    // A zero scale cannot be inverted to bring the point into local space. The query must report a
    // miss even at the collapsed shape's own position.
    bough->transform().SetLocalScale({0, 1, 1});
    button->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(world.physics().OverlapPoint({-2.0f, 1.0f}), nullptr);
    EXPECT_EQ(world.physics().OverlapPoint({2.0f, -3.0f}), nullptr);
}

}  // namespace
}  // namespace engine::testing
