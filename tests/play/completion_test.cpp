// A bough completed by a move: the effect, the exit of its four birds, the
// count of the level, and undo bringing the birds back.

#include <gtest/gtest.h>

#include <array>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "play/rig_renderer.h"
#include "play/view_calls.h"
#include "play_scene.h"

namespace play::testing {
namespace {

// One bird of colour 1 on top of bough 0 completes bough 1.
const Rows kCompleting{{0, 0, 0, 1}, {1, 1, 1}, {0}};

class CompletionTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        Build(7, kCompleting);
        RunUntilIdle();
    }

    std::array<BirdController*, 4> CompletedBirds() const {
        return {BirdAt(1, 0), BirdAt(1, 1), BirdAt(1, 2), BirdAt(1, 3)};
    }
};

TEST_F(CompletionTest, BirdsLeaveAfterTheLastLandingAndTheTopExitCountsTheBough) {
    Tap(0);
    Tap(1);
    // The row is empty from the launch of the last bird on.
    EXPECT_EQ(Map(), "[0, 0, 0, -1], [-1, -1, -1, -1], [0, -1, -1, -1], [-1, -1, -1, -1]");
    engine::GameObject* effect = Bough(1)->CompletionEffect();

    // Until the incoming bird has settled (0.1 s pause, flight, 0.5 s settle)
    // nobody leaves.
    const std::array<BirdController*, 4> birds = CompletedBirds();
    for (BirdController* b : birds) ASSERT_NE(b, nullptr);
    int frames = 0;
    while (OutScreenCount() == 0 && frames < 300) {
        EXPECT_EQ(BirdController::numBirdFlying, 1);
        RunFrames(1);
        ++frames;
    }
    EXPECT_GT(frames, 36);
    // The first frame of the exit: perches 1 and 3 are away, 2 and 4 wait 0.1 s.
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->GetComponent<RigRenderer>()->animationName, "finish 1");
    EXPECT_EQ(view::CurrentState(Bough(1)->Visual()), "rung");
    EXPECT_EQ(BirdController::numBirdFlying, 4);
    EXPECT_EQ(birds[0]->transform().parent(), &outScreen->transform());
    EXPECT_EQ(birds[2]->transform().parent(), &outScreen->transform());
    EXPECT_EQ(birds[1]->transform().parent(), Perch(1, 1));
    EXPECT_EQ(birds[3]->transform().parent(), Perch(1, 3));
    EXPECT_EQ(birds[3]->SortingOrder(), BirdController::kFlyingOrder);
    RunSeconds(0.1);
    EXPECT_EQ(birds[1]->transform().parent(), &outScreen->transform());
    EXPECT_EQ(birds[3]->transform().parent(), &outScreen->transform());

    // The count drops in the frame the top bird's exit ends, not before.
    while (view::CurrentState(&birds[3]->gameObject()) != "idle 1") {
        EXPECT_EQ(level->numBoughToWin, 2);
        RunFrames(1);
    }
    EXPECT_EQ(level->numBoughToWin, 1);
    RunSeconds(1.3);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(effect->GetComponent<RigRenderer>()->animationName, "");
    EXPECT_EQ(BirdController::numBirdFlying, 0);
    EXPECT_TRUE(screens->HelpButtonsOn());
    for (BirdController* b : birds) {
        EXPECT_GT(b->transform().position().y, 5.0f);  // off the top of the screen
        EXPECT_TRUE(b->gameObject().activeSelf());     // kept for undo
    }
    EXPECT_LT(birds[0]->transform().position().x, 0.0f);  // right column birds cross over
    EXPECT_LT(birds[0]->transform().localScale().x, 0.0f);
}

TEST_F(CompletionTest, UndoOfACompletionBringsTheFourBirdsBackFromOutScreen) {
    Tap(0);
    Tap(1);
    RunUntilIdle();
    ASSERT_EQ(OutScreenCount(), 4);
    ASSERT_EQ(level->numBoughToWin, 1);
    std::array<engine::GameObject*, 4> left{};
    for (int i = 0; i < 4; ++i)
        left[static_cast<std::size_t>(i)] = &outScreen->transform().GetChild(i)->gameObject();

    level->UndoMove();
    EXPECT_EQ(OutScreenCount(), 0);
    EXPECT_TRUE(level->Steps().empty());
    EXPECT_EQ(level->numBoughToWin, 2);
    EXPECT_EQ(Map(), "[0, 0, 0, 1], [1, 1, 1, -1], [0, -1, -1, -1], [-1, -1, -1, -1]");
    EXPECT_EQ(BirdController::numBirdFlying, 4);

    RunUntilIdle();
    EXPECT_EQ(BirdController::numBirdFlying, 0);
    // The last bird out goes back first, onto the source.
    EXPECT_EQ(&BirdAt(0, 3)->gameObject(), left[3]);
    for (int perch = 0; perch < 3; ++perch) {
        BirdController* bird = BirdAt(1, perch);
        ASSERT_NE(bird, nullptr);
        EXPECT_EQ(bird->GetBirdType(), 1);
        const engine::Vector3 seat = Perch(1, perch)->position() + engine::Vector3(0, -0.35f, 0);
        EXPECT_NEAR(bird->transform().position().y, seat.y, 1e-4f);
    }
    EXPECT_EQ(BirdAt(1, 3), nullptr);
    // Bough 1 is not complete again: nothing left the board.
    EXPECT_EQ(OutScreenCount(), 0);
    EXPECT_EQ(level->numBoughToWin, 2);
}

class UndoTest : public PlaySceneTest {};

TEST_F(UndoTest, UndoOfAPlainMoveFliesTheBirdsBackAndEmptiesTheHistory) {
    Build(7, {{0, 0, 1, 1}, {0, 0}, {}, {1, 1}});
    RunUntilIdle();
    BirdController* top = BirdAt(0, 3);
    Tap(0);
    Tap(2);
    RunUntilIdle();
    ASSERT_EQ(BirdAt(2, 0), top);
    level->UndoMove();
    EXPECT_EQ(Map(),
              "[0, 0, 1, 1], [0, 0, -1, -1], [-1, -1, -1, -1], [1, 1, -1, -1], "
              "[-1, -1, -1, -1]");
    EXPECT_TRUE(level->Steps().empty());
    RunUntilIdle();
    // Launched from the top down onto the lowest free perch, each bird returns
    // to the perch it came from.
    EXPECT_EQ(BirdAt(0, 3), top);
    EXPECT_EQ(BirdAt(0, 2)->GetBirdType(), 1);
    EXPECT_EQ(BirdAt(2, 0), nullptr);
    EXPECT_EQ(BirdController::numBirdFlying, 0);
}

}  // namespace
}  // namespace play::testing
