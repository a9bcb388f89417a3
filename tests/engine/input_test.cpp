// Pointer state latched per frame, and listeners that consume presses.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

// Feeds pointer events into the input between frames and checks what the next frame shows. Pushed
// events are gathered into down, held and up states, where down and up last one frame and held
// lasts until release. Listeners are offered a press in the order they were added, until one
// consumes it. This one records the positions it is offered and gives a fixed answer.
class Consumer : public PointerListener {
public:
    explicit Consumer(bool consume) : consume(consume) {}
    bool OnPointerDown(Vector2 p) override {
        seen.push_back(p);
        return consume;
    }
    bool consume;
    std::vector<Vector2> seen;
};

TEST_F(WorldTest, PointerStateIsLatchedForOneFrame) {
    Input& in = world.input();
    in.PushPointerDown({100, 200});
    RunFrames(1);
    EXPECT_TRUE(in.pointerDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_FALSE(in.pointerUp());
    EXPECT_EQ(in.pointerPosition(), Vector2(100, 200));
    EXPECT_TRUE(world.NeedsRedraw());

    in.PushPointerMove({110, 210});
    RunFrames(1);
    EXPECT_FALSE(in.pointerDown());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), Vector2(110, 210));

    in.PushPointerUp({120, 220});
    RunFrames(1);
    EXPECT_TRUE(in.pointerUp());
    EXPECT_FALSE(in.pointerHeld());
    // A frame without events clears the up flag, and with it the last reason to redraw.
    RunFrames(1);
    EXPECT_FALSE(in.pointerUp());
    EXPECT_FALSE(world.NeedsRedraw());
}

TEST_F(WorldTest, TapWithinOneFrameIsBothDownAndUp) {
    // Down and up both arrive before the frame, so both flags must be set or a quick tap would be
    // lost. Held shows the state at the end, which is released.
    world.input().PushPointerDown({5, 6});
    world.input().PushPointerMove({50, 60});
    world.input().PushPointerUp({50, 60});
    RunFrames(1);
    EXPECT_TRUE(world.input().pointerDown());
    EXPECT_TRUE(world.input().pointerUp());
    EXPECT_FALSE(world.input().pointerHeld());
    // The press position is stored apart from the current one, so the later move to (50, 60) does
    // not overwrite it.
    EXPECT_EQ(world.input().pointerDownPosition(), Vector2(5, 6));
}

TEST_F(WorldTest, FirstConsumingListenerStopsThePress) {
    Consumer popup(true);
    Consumer below(false);
    // Order matters: popup is added first, so it is asked first and its true keeps the press from
    // below.
    world.input().AddListener(&popup);
    world.input().AddListener(&below);
    world.input().PushPointerDown({1, 2});
    RunFrames(1);
    EXPECT_TRUE(world.input().pointerDownConsumed());
    EXPECT_EQ(popup.seen.size(), 1u);
    EXPECT_TRUE(below.seen.empty());

    world.input().RemoveListener(&popup);
    world.input().PushPointerDown({3, 4});
    RunFrames(1);
    // below sees the press but returns false, so seeing a press does not count as consuming it.
    EXPECT_FALSE(world.input().pointerDownConsumed());
    EXPECT_EQ(below.seen, (std::vector<Vector2>{{3, 4}}));
}

}  // namespace
}  // namespace engine::testing
