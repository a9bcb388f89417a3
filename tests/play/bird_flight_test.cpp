// Bird flights: durations, the launch spacing, the flying count, facing and
// drawing order; the decorative mover and the turning routine.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "play/bird_move.h"
#include "play/view_calls.h"
#include "play_scene.h"

namespace play::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class BirdFlightTest : public PlaySceneTest {
protected:
    // Frames until the bird fires "landing" (its flight proper is over).
    int FramesUntilState(BirdController* bird, std::string_view state, int limit = 600) {
        // The state is read before each frame, so a bird already in it gives 0. The limit of 600
        // frames is 10 s; running out gives -1, which then fails the duration checks instead of
        // hanging.
        for (int frames = 0; frames < limit; ++frames) {
            if (view::CurrentState(&bird->gameObject()) == state) return frames;
            RunFrames(1);
        }
        return -1;
    }
};

TEST_F(BirdFlightTest, AFlightOfFivePointOneFiveUnitsLastsOnePointOneSecondsAfterItsPause) {
    Build(7, Rows{{0}, {}});
    RunUntilIdle();
    // Put the right bough's first perch exactly 5.15 units right of the bird's seat.
    engine::Transform& root = SlotRoot(1)->transform();
    const engine::Vector3 from = Perch(0, 0)->position();
    // Shifts the whole slot by the gap between where the perch is and where it should be; the
    // perch moves along with its root.
    root.SetPosition(root.position() +
                     (from + engine::Vector3(5.15f, 0, 0) - Perch(1, 0)->position()));
    BirdController* bird = BirdAt(0, 0);
    const engine::Vector3 start = bird->transform().position();
    Tap(0);
    Tap(1);
    EXPECT_EQ(bird->SortingOrder(), BirdController::kFlyingOrder);
    EXPECT_EQ(view::CurrentState(&bird->gameObject()), "fly");
    RunFrames(5);  // the 0.1 s pause: not moved yet
    EXPECT_NEAR(bird->transform().position().x, start.x, 1e-5f);
    EXPECT_NEAR(bird->transform().position().y, start.y, 1e-5f);
    const int frames = FramesUntilState(bird, "landing");
    // Five of the added 6 frames are the RunFrames(5) above. The expected 1.2 s is 72 frames, so
    // the loop should count about 66, give or take two.
    EXPECT_NEAR((frames + 6) * kFrame, 0.1 + 1.1, 2 * kFrame);
    // It arrives 0.25 above its seat, then settles for 0.5 s.
    const engine::Vector3 seat = Perch(1, 0)->position() + engine::Vector3(0, -0.35f, 0);
    EXPECT_NEAR(bird->transform().position().y, seat.y + 0.25f, 0.02f);
    // Landing does not end the count: the bird still counts as flying until it has settled.
    EXPECT_EQ(BirdController::numBirdFlying, 1);
    RunSeconds(0.5);
    EXPECT_EQ(BirdController::numBirdFlying, 0);
    EXPECT_NEAR(bird->transform().position().y, seat.y, 1e-4f);
    EXPECT_EQ(bird->SortingOrder(), 2);
    EXPECT_GT(bird->transform().localScale().x, 0.0f);  // seated right of x = 0: unflipped
}

TEST_F(BirdFlightTest, ThreeBirdsLeave35MillisecondsApartAndTheButtonsWaitForTheLast) {
    // The run on top of bough 0 is three birds of type 0, so bough 1 ends with three and does not
    // complete; no exit flight disturbs the count.
    Build(7, {{1, 0, 0, 0}, {}, {1, 1, 1}});
    RunUntilIdle();
    Tap(0);
    // Drops what was recorded up to the first tap, so the list checked at the end holds only the
    // move's own changes.
    screens->helpButtonStates.clear();
    Tap(1);
    std::vector<int> counts;
    // Each count is taken before its frame runs, so counts[i] is the value i frames after the tap.
    // The empty() test must come first, as back() on an empty vector is undefined.
    for (int i = 0; i < 150 && (counts.empty() || counts.back() != 0); ++i) {
        counts.push_back(BirdController::numBirdFlying);
        RunFrames(1);
    }
    // Realtime waits of 35 ms resume on the third frame at 60 Hz.
    ASSERT_GE(counts.size(), 8u);
    // Two frames are 33.3 ms, short of 35, so the launches are three frames apart: one bird for
    // indexes 0 to 2, two from 3, three at 6.
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[6], 3);
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.begin() + 7));
    EXPECT_EQ(counts.back(), 0);
    EXPECT_EQ(screens->helpButtonStates, (std::vector<bool>{false, true}));
}

TEST_F(BirdFlightTest, AnExitTakesDistanceTimesMaxDurationOverThreeMaxDistances) {
    Build(7, Rows{{0}, {1}});
    RunUntilIdle();
    BirdController* bird = BirdAt(1, 0);  // right column, perch 1: leaves at once
    const engine::Vector3 start = bird->transform().position();
    constexpr std::uint64_t kSeed = 99;
    // With the same seed the probe draws the number the bird will draw, provided this range is the
    // first thing MoveOutScreen asks of the world's generator.
    engine::Random probe(kSeed);
    const int r = probe.Range(3, 8);
    world.random().Seed(kSeed);
    bird->MoveOutScreen(false);
    EXPECT_EQ(BirdController::numBirdFlying, 1);
    const engine::Vector3 target(-4.0f, start.x + static_cast<float>(r), start.z);
    // 15.45 is 3 * 5.15. A path of 8 units, for example, takes 8 * 2.75 / 15.45, about 1.42 s.
    const double duration = (target - start).Length() * 2.75 / 15.45;
    const int frames = FramesUntilState(bird, "idle 1");
    EXPECT_NEAR(frames * kFrame, duration, 2 * kFrame);
    EXPECT_EQ(BirdController::numBirdFlying, 0);
    EXPECT_EQ(bird->transform().parent(), &outScreen->transform());
    EXPECT_LT(bird->transform().localScale().x, 0.0f);  // ended left of x = 0
    EXPECT_NEAR(bird->transform().position().x, -4.0f, 0.2f);
}

TEST_F(BirdFlightTest, PerchNamesGiveTheirNumberAndAnythingElseZero) {
    // Only Slot1 to Slot4 count: a higher digit, a missing one, a different case or trailing text
    // gives 0.
    const struct {
        const char* name;
        int number;
    } cases[] = {{"Slot1", 1}, {"Slot4", 4}, {"Slot5", 0},  {"Slot", 0},
                 {"Slotx", 0}, {"slot2", 0}, {"Slot2b", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(BirdController::PerchNumber(c.name), c.number) << c.name;
}

TEST_F(BirdFlightTest, SetFlipOnlyChangesTheSignWhenItDiffers) {
    Build(7, Rows{{0}, {1}});
    BirdController* bird = BirdAt(1, 0);
    // z starts at 1 to show whether SetFlip wrote the scale: the call that changes nothing keeps
    // it, the one that turns the bird leaves 0.
    bird->transform().SetLocalScale({0.8f, 0.9f, 1.0f});
    bird->SetFlip(false);
    EXPECT_EQ(bird->transform().localScale(), engine::Vector3(0.8f, 0.9f, 1.0f));
    bird->SetFlip(true);
    EXPECT_EQ(bird->transform().localScale(), engine::Vector3(-0.8f, 0.9f, 0.0f));
    bird->SetFlip(true);
    EXPECT_EQ(bird->transform().localScale().x, -0.8f);
}

TEST_F(BirdFlightTest, FlipBirdTurnsTheBirdInAboutFourTenthsOfASecond) {
    Build(7, Rows{{0}, {1}});
    RunUntilIdle();
    BirdController* bird = BirdAt(1, 0);
    const float x = bird->transform().localScale().x;
    bird->StartCoroutine(bird->FlipBird());
    RunSeconds(0.2);
    EXPECT_NEAR(bird->transform().localScale().x, 0.0f, std::fabs(x) * 0.1f);
    RunSeconds(0.25);
    const float end = bird->transform().localScale().x;
    EXPECT_LE(end, -x);
    EXPECT_GT(end, -1.1f * x);
    RunSeconds(0.1);
    EXPECT_EQ(bird->transform().localScale().x, end);  // it has stopped
}

class BirdMoveTest : public PlaySceneTest {};

TEST_F(BirdMoveTest, GlidesPastItsTargetInThreeSecondsAndTurnsRound) {
    engine::GameObject* target = world.CreateObject("target");
    target->transform().SetPosition({2.0f, 1.0f, 0.0f});
    engine::GameObject* sprite = world.CreateObject("decor");
    sprite->transform().SetPosition({-2.0f, 1.0f, 0.0f});
    sprite->AddComponent<engine::SpriteRenderer>();
    auto* mover = sprite->AddComponent<BirdMove>();
    mover->transformTarget = &target->transform();
    mover->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    RunSeconds(1.5);
    // The glide ends at 3.2, which is 1.2 beyond the target, and the middle of -2.0 and 3.2 is
    // 0.6.
    EXPECT_NEAR(sprite->transform().position().x, 0.6f, 0.1f);  // half way, by symmetry
    EXPECT_FALSE(mover->done);
    RunSeconds(1.6);
    EXPECT_TRUE(mover->done);
    EXPECT_NEAR(sprite->transform().position().x, 3.2f, 1e-4f);
    EXPECT_TRUE(sprite->GetComponent<engine::SpriteRenderer>()->flipX);
}

}  // namespace
}  // namespace play::testing
