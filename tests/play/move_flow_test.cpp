// A level played by taps, from the first selection to the victory panel.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "model/level_refs.h"
#include "play/material_override.h"
#include "play/view_calls.h"
#include "play_scene.h"
#include "state/preferences.h"

namespace play::testing {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Two colours: one bird of colour 1 tops bough 0 and completes bough 1, then
// the single bird of bough 2 completes bough 0.
const Rows kTwoMoves{{0, 0, 0, 1}, {1, 1, 1}, {0}};

class MoveFlowTest : public PlaySceneTest {};

TEST_F(MoveFlowTest, LevelPlayedByTapsEndsOnTheVictoryPanelWithThirtyCoins) {
    Build(7, {{7, kTwoMoves}, {8, kTwoMoves}});
    RunUntilIdle();
    EXPECT_TRUE(Contains(analytics->events, "PLAY_LEVEL_007"));
    ASSERT_EQ(Map(), "[0, 0, 0, 1], [1, 1, 1, -1], [0, -1, -1, -1], [-1, -1, -1, -1]");
    EXPECT_EQ(BirdsInScene(), 8);
    EXPECT_EQ(level->numBoughToWin, 2);

    Tap(0);
    EXPECT_TRUE(BirdAt(0, 3)->IsHighlighted());
    EXPECT_FALSE(BirdAt(0, 2)->IsHighlighted());
    EXPECT_EQ(audio->clips.back(), "Bird 1");
    EXPECT_EQ(game->firstBough, Bough(0));

    Tap(1);
    EXPECT_EQ(game->firstBough, nullptr);
    ASSERT_EQ(level->Steps().size(), 2u);
    EXPECT_TRUE(level->Steps()[0].IsMove());
    EXPECT_EQ(level->Steps()[0].NumBirdToTransfer(), 1);
    EXPECT_TRUE(level->Steps()[1].IsCompletionMarker());
    // The completed row is cleared the moment its last bird sets off.
    EXPECT_EQ(Map(), "[0, 0, 0, -1], [-1, -1, -1, -1], [0, -1, -1, -1], [-1, -1, -1, -1]");
    EXPECT_EQ(BirdController::numBirdFlying, 1);
    EXPECT_FALSE(screens->HelpButtonsOn());
    EXPECT_TRUE(BoughController::IsAwaitingBirds(Bough(1)));
    EXPECT_TRUE(Contains(audio->clips, "fly 1 bird"));

    RunUntilIdle();
    EXPECT_EQ(OutScreenCount(), 4);
    EXPECT_EQ(level->numBoughToWin, 1);
    EXPECT_TRUE(screens->HelpButtonsOn());
    EXPECT_TRUE(Contains(audio->clips, "done bough"));

    Tap(2);
    Tap(0);
    EXPECT_EQ(Map(), "[-1, -1, -1, -1], [-1, -1, -1, -1], [-1, -1, -1, -1], [-1, -1, -1, -1]");
    for (int i = 0; i < 600 && !victory->activeSelf(); ++i) RunFrames(1);
    EXPECT_EQ(level->numBoughToWin, 0);
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_FALSE(nextLevel->activeSelf());
    // The win and its coins are saved together at the win; the gold bar
    // shows the coins arriving later.
    EXPECT_EQ(state::Read(prefs, state::Keys::currentLevel), 8);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 30);
    EXPECT_EQ(view::GetText(goldBar), "0");
    RunSeconds(2.1);
    EXPECT_TRUE(Contains(analytics->events, "WIN_LEVEL_007"));
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_EQ(roll->rolls, 1);
    EXPECT_EQ(ads->interstitials, 0);  // the first level of a scene run offers none
    EXPECT_TRUE(Contains(audio->clips, "victory"));
    // The coins show 1 s after the panel, the next button 1 s later.
    EXPECT_EQ(view::GetText(goldBar), "30");
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 30);
    EXPECT_TRUE(nextLevel->activeSelf());
}

}  // namespace
}  // namespace play::testing

namespace play::testing {
namespace {

class SecondMoveTest : public PlaySceneTest {};

// Bough 2 is still receiving the birds of the first move when a second move
// is sent to it: it is listed once per move and cannot be picked up until both
// have settled.
TEST_F(SecondMoveTest, BoughStillReceivingBirdsTakesASecondMoveButCannotBePickedUp) {
    Build(7, {{2, 0, 0}, {2, 0}, {}, {2, 2, 0}});
    RunUntilIdle();
    Tap(0);
    Tap(2);
    Tap(1);
    Tap(2);
    ASSERT_TRUE(BoughController::currentDesBough.has_value());
    EXPECT_EQ(std::count(BoughController::currentDesBough->begin(),
                         BoughController::currentDesBough->end(), Bough(2)),
              2);
    EXPECT_EQ(Map(),
              "[2, -1, -1, -1], [2, -1, -1, -1], [0, 0, 0, -1], [2, 2, 0, -1], "
              "[-1, -1, -1, -1]");
    ASSERT_EQ(level->Steps().size(), 2u);
    EXPECT_EQ(level->Steps()[1].NumBirdToTransfer(), 1);

    Tap(2);  // nothing selected: a bough birds are flying to is not picked up
    EXPECT_EQ(game->firstBough, nullptr);
    EXPECT_FALSE(Bough(2)->isSelected);

    RunUntilIdle();
    EXPECT_TRUE(BoughController::currentDesBough->empty());
    EXPECT_EQ(BirdController::numBirdFlying, 0);
    for (int perch = 0; perch < 3; ++perch) {
        BirdController* bird = BirdAt(2, perch);
        ASSERT_NE(bird, nullptr) << perch;
        EXPECT_EQ(bird->GetBirdType(), 0);
        const engine::Vector3 seat = Perch(2, perch)->position() + engine::Vector3(0, -0.35f, 0);
        EXPECT_NEAR(bird->transform().position().x, seat.x, 1e-4f);
        EXPECT_NEAR(bird->transform().position().y, seat.y, 1e-4f);
        EXPECT_EQ(bird->SortingOrder(), perch + 2);
    }
    Tap(2);
    EXPECT_EQ(game->firstBough, Bough(2));
}

class SelectionTest : public PlaySceneTest {
protected:
    // Tops: 0 (bough 0, run of 2), 1 (bough 1), full (bough 2), empty (bough 3).
    void SetUp() override {
        PlaySceneTest::SetUp();
        Build(7, {{3, 0, 0}, {1}, {3, 3, 3, 1}, {}});
        RunUntilIdle();
    }
};

TEST_F(SelectionTest, TapsOnEmptyBoughsWithNothingSelectedAreIgnored) {
    Tap(3);
    EXPECT_EQ(game->firstBough, nullptr);
    EXPECT_TRUE(level->Steps().empty());
}

TEST_F(SelectionTest, TappingTheSelectionAgainDeselectsItAndClearsTheGlow) {
    Tap(0);
    EXPECT_TRUE(BirdAt(0, 1)->IsHighlighted());
    EXPECT_TRUE(BirdAt(0, 2)->IsHighlighted());
    EXPECT_FALSE(BirdAt(0, 0)->IsHighlighted());
    Tap(0);
    EXPECT_EQ(game->firstBough, nullptr);
    EXPECT_FALSE(Bough(0)->isSelected);
    EXPECT_FALSE(BirdAt(0, 1)->IsHighlighted());
    EXPECT_FALSE(BirdAt(0, 2)->IsHighlighted());
}

TEST_F(SelectionTest, ADifferentTopOrAFullBoughTakesTheSelectionWithoutAMove) {
    for (int other : {1, 2}) {
        Tap(0);
        Tap(other);
        EXPECT_EQ(game->firstBough, Bough(other)) << other;
        EXPECT_TRUE(Bough(other)->isSelected);
        EXPECT_FALSE(Bough(0)->isSelected);
        EXPECT_FALSE(BirdAt(0, 2)->IsHighlighted());
        EXPECT_TRUE(BirdAt(other, other == 1 ? 0 : 3)->IsHighlighted());
        EXPECT_TRUE(level->Steps().empty());
        Tap(other);
    }
}

TEST_F(SelectionTest, AnEmptyBoughTakesTheWholeTopRunAndLightsUpUntilTheLastBirdLands) {
    Tap(0);
    Tap(3);
    EXPECT_EQ(Map(),
              "[3, -1, -1, -1], [1, -1, -1, -1], [3, 3, 3, 1], [0, 0, -1, -1], "
              "[-1, -1, -1, -1]");
    engine::GameObject* visual = Bough(3)->Visual();
    EXPECT_TRUE(visual->GetComponent<MaterialOverride>()->enabled());
    RunUntilIdle();
    EXPECT_FALSE(visual->GetComponent<MaterialOverride>()->enabled());
    EXPECT_EQ(view::CurrentState(visual), "rung");
    EXPECT_FALSE(Bough(0)->isSelected);
}

class PartialRunTest : public PlaySceneTest {};

TEST_F(PartialRunTest, ARunOfThreeOntoTwoFreePerchesMovesTwoAndTheThirdLosesItsGlow) {
    Build(7, {{1, 0, 0, 0}, {2, 0}, {1, 1, 1, 2}, {2, 2}});
    RunUntilIdle();
    Tap(0);
    BirdController* third = BirdAt(0, 1);
    EXPECT_TRUE(third->IsHighlighted());
    Tap(1);
    EXPECT_EQ(level->Steps().back().NumBirdToTransfer(), 2);
    EXPECT_EQ(audio->clips.back(), "fly 2 bird");
    EXPECT_EQ(Map(),
              "[1, 0, -1, -1], [2, 0, 0, 0], [1, 1, 1, 2], [2, 2, -1, -1], "
              "[-1, -1, -1, -1]");
    RunUntilIdle();
    EXPECT_EQ(BirdAt(0, 1), third);
    EXPECT_FALSE(third->IsHighlighted());
    EXPECT_FALSE(Bough(0)->isSelected);
    EXPECT_EQ(BirdAt(1, 3)->GetBirdType(), 0);
}

class DeadEndTest : public PlaySceneTest {};

TEST_F(DeadEndTest, AMoveThatLeavesOnlyItsReverseWarnsAndPointsAtTheExtraBough) {
    Build(7, {{2, 1, 0, 3}, {2, 0, 2}, {0, 2, 2, 2}, {2, 2, 2, 1}});
    RunUntilIdle();
    view::SetInteractable(hintButton, true);
    Tap(2);
    Tap(1);
    RunUntilIdle();
    EXPECT_EQ(screens->noMoreMove, (std::vector<std::string>{"No More Move!"}));
    EXPECT_FALSE(view::IsInteractable(hintButton));
    EXPECT_TRUE(HandUnder(addBoughButton));
    EXPECT_EQ(addBoughButton->transform().childCount(), 2);
}

}  // namespace
}  // namespace play::testing

namespace play::testing {
namespace {

class HintTest : public PlaySceneTest {};

TEST_F(HintTest, TheHintMoveIsRecordedAndFlownLikeATap) {
    Build(7, {{0, 1}, {2, 1, 1}, {5}, {6}});
    RunUntilIdle();
    level->AutoMove();
    ASSERT_EQ(level->Steps().size(), 1u);
    EXPECT_EQ(level->Steps()[0].SrcBough(), Bough(1));
    EXPECT_EQ(level->Steps()[0].DesBough(), Bough(0));
    EXPECT_EQ(level->Steps()[0].NumBirdToTransfer(), 2);
    EXPECT_TRUE(BoughController::IsAwaitingBirds(Bough(0)));
    RunUntilIdle();
    EXPECT_EQ(Map(),
              "[0, 1, 1, 1], [2, -1, -1, -1], [5, -1, -1, -1], [6, -1, -1, -1], "
              "[-1, -1, -1, -1]");
    EXPECT_EQ(BirdAt(0, 3)->GetBirdType(), 1);
    EXPECT_EQ(BirdAt(1, 1), nullptr);
    // The dead-end check runs after the landing: only the reverse is left.
    EXPECT_EQ(screens->noMoreMove, (std::vector<std::string>{"No More Move!"}));
}

}  // namespace
}  // namespace play::testing

namespace play::testing {
namespace {

class RelaunchTest : public PlaySceneTest {};

// The source of a move is picked up again while its birds are still leaving
// 35 ms apart: the first move must still send the birds it counted.
TEST_F(RelaunchTest, ASourcePickedUpAgainMidLaunchStillSendsTheBirdsOfTheFirstMove) {
    Build(7, {{1, 0, 0, 0}, {1}, {0}, {1, 1}});
    RunUntilIdle();
    Tap(0);
    Tap(2);  // three 0s onto the 0 of bough 2
    ASSERT_EQ(BirdController::numBirdFlying, 1);
    Tap(0);  // the map already shows the 1 on top
    Tap(3);
    EXPECT_EQ(level->Steps().size(), 2u);
    RunUntilIdle();
    EXPECT_EQ(Map(),
              "[-1, -1, -1, -1], [1, -1, -1, -1], [-1, -1, -1, -1], [1, 1, 1, -1], "
              "[-1, -1, -1, -1]");
    EXPECT_EQ(OutScreenCount(), 4);  // bough 2 was completed with four 0s
    for (int perch = 0; perch < 3; ++perch) {
        ASSERT_NE(BirdAt(3, perch), nullptr);
        EXPECT_EQ(BirdAt(3, perch)->GetBirdType(), 1) << perch;
    }
    for (int i = 0; i < OutScreenCount(); ++i) {
        const auto* bird =
            outScreen->transform().GetChild(i)->gameObject().GetComponent<BirdController>();
        EXPECT_EQ(bird->GetBirdType(), 0);
    }
    EXPECT_EQ(BirdAt(0, 0), nullptr);
}

}  // namespace
}  // namespace play::testing
