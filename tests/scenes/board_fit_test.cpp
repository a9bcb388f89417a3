// A board of twelve boughs lies wholly inside the screen on every portrait shape
// from 16:9 to 21:9, its slots do not overlap, and the HUD stays clear of it.

#include <string>
#include <vector>

#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_rect.h"
#include "play/bird_controller.h"
#include "play/load_level.h"
#include "scene_fixture.h"
#include "scenes/layout.h"

namespace scenes::testing {
namespace {

// Loads a twelve-bough level at three portrait sizes, waits for the birds to settle, then reduces
// slots, birds and HUD controls to boxes and compares them. Slots and birds are first held against
// the camera view in world units, then merged into one board box that is converted to pixels for
// the HUD checks. The boxes serve both spaces, so each must be built with x0 <= x1 and y0 <= y1,
// or the comparisons mean nothing.
struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& outer) const {
        return x0 >= outer.x0 && x1 <= outer.x1 && y0 >= outer.y0 && y1 <= outer.y1;
    }
    // The comparisons are strict, so boxes that merely share an edge do not overlap: x ranges 0..1
    // and 1..2 fail on 1 < 1.
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Takes two opposite corners of the collider through the root's transform. A mirrored root swaps
// them, so they are sorted again: offset 1 and size 4 give local x -1..3, which a scale of -1
// turns into 1..-3 and the sort into -3..1. Two corners are enough only while the root is
// unrotated or turned by quarter turns.
Box ColliderBox(const engine::GameObject& root) {
    const auto* c = root.GetComponent<engine::BoxCollider2D>();
    const engine::Transform& t = root.transform();
    const engine::Vector3 a =
        t.TransformPoint({c->offset.x - c->size.x / 2, c->offset.y - c->size.y / 2, 0.0f});
    const engine::Vector3 b =
        t.TransformPoint({c->offset.x + c->size.x / 2, c->offset.y + c->size.y / 2, 0.0f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A seated bird's extent: its origin is between its feet.
Box BirdBox(const play::BirdController& bird) {
    const engine::Vector3 p = bird.transform().position();
    // The y scale sizes both axes, so this relies on birds being scaled evenly; the absolute value
    // keeps the box ordered for a flipped bird.
    const float s = std::abs(bird.transform().lossyScale().y);
    return {p.x - layout::kBirdHalfWidth * s, p.y, p.x + layout::kBirdHalfWidth * s,
            p.y + layout::kRowAbove * s};
}

class BoardFitTest : public SceneTest, public ::testing::WithParamInterface<engine::ScreenSize> {};

TEST_P(BoardFitTest, TwelveBoughsAndTheirBirdsFitTheScreenClearOfTheHud) {
    const int level = FirstLevelWithBoughs(12);
    ASSERT_GT(level, 0) << "the shipped levels have a board of twelve boughs";
    Load("GamePlay", GetParam(), level);
    RunSeconds(3.0);  // every entry flight has landed
    const engine::Camera& camera = *world->mainCamera();
    const float hw = camera.HalfWidth(world->screen());
    // World view centred on the origin, ten units high. With a half height of 5, a 1080 by 1920
    // screen has a half width of 2.8125, and taller shapes have less.
    const Box view{-hw, -5.0f, hw, 5.0f};

    std::vector<Box> slots;
    for (int id = 0; id < 12; ++id) {
        engine::GameObject* root = SlotRoot(id);
        ASSERT_TRUE(root->activeInHierarchy()) << "slot " << id;
        slots.push_back(ColliderBox(*root));
        EXPECT_TRUE(slots.back().Inside(view)) << "slot " << id;
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Starting at i + 1 visits each pair once and keeps a slot from being compared with
        // itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            EXPECT_FALSE(slots[i].Overlaps(slots[j])) << "slots " << i << " and " << j;
        }
    }
    std::vector<play::BirdController*> birds;
    world->FindObjectsOfType(birds);
    ASSERT_FALSE(birds.empty());
    // Seeded with a real slot, because an all-zero box would pull the origin into the union.
    Box board = slots.front();
    for (const play::BirdController* bird : birds) {
        const Box b = BirdBox(*bird);
        EXPECT_TRUE(b.Inside(view)) << bird->gameObject().name() << " at " << b.x0 << "," << b.y0;
        board = {std::min(board.x0, b.x0), std::min(board.y0, b.y0), std::max(board.x1, b.x1),
                 std::max(board.y1, b.y1)};
    }
    for (const Box& s : slots) {
        board = {std::min(board.x0, s.x0), std::min(board.y0, s.y0), std::max(board.x1, s.x1),
                 std::max(board.y1, s.y1)};
    }
    // The board in screen pixels (y down) against every HUD control.
    const engine::Vector2 topLeft = camera.WorldToScreen({board.x0, board.y1, 0.0f});
    const engine::Vector2 bottomRight = camera.WorldToScreen({board.x1, board.y0, 0.0f});
    // World y grows upwards and pixel y downwards, so the board's y1 became the smaller pixel y
    // and this box is ordered again.
    const Box onScreen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    const play::LoadLevel& flow = Level();
    for (engine::GameObject* control :
         {flow.undoButton, flow.hintButton, flow.addBoughButton, flow.reloadButton, flow.goldBar}) {
        const engine::PixelRect r = control->GetComponent<engine::UIRect>()->ScreenRect();
        const Box b{r.x, r.y, r.x + r.width, r.y + r.height};
        EXPECT_FALSE(b.Overlaps(onScreen)) << control->name() << " covers the board";
    }
    for (const char* name : {"setting", "hideui", "shop", "level"}) {
        const engine::ControlInfo info = engine::FindControl(*world, name);
        ASSERT_NE(info.object, nullptr) << name;
        const Box b{info.rect.x, info.rect.y, info.rect.x + info.rect.width,
                    info.rect.y + info.rect.height};
        EXPECT_FALSE(b.Overlaps(onScreen)) << name << " covers the board";
    }
}

// The heights give 16:9, 19.5:9 and 21:9. The narrowest view tests the board's width hardest.
INSTANTIATE_TEST_SUITE_P(PortraitShapes, BoardFitTest,
                         ::testing::Values(engine::ScreenSize{1080, 1920},
                                           engine::ScreenSize{1080, 2340},
                                           engine::ScreenSize{1080, 2520}));

}  // namespace
}  // namespace scenes::testing
