// A level played by taps, from the first selection to the victory panel.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "model/level_refs.h"
#include "play/material_override.h"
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
    RunUntilIdle();
    EXPECT_EQ(level->numBoughToWin, 0);
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_FALSE(nextLevel->activeSelf());
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 0);
    RunSeconds(2.1);
    EXPECT_TRUE(Contains(analytics->events, "WIN_LEVEL_007"));
    EXPECT_EQ(state::Read(prefs, state::Keys::currentLevel), 8);
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_EQ(roll->rolls, 1);
    EXPECT_EQ(ads->interstitials, 0);  // the first level of a scene run offers none
    EXPECT_TRUE(Contains(audio->clips, "victory"));
    // The wallet is paid 1 s after the panel shows, the next button 1 s later.
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 30);
    EXPECT_TRUE(nextLevel->activeSelf());
}

}  // namespace
}  // namespace play::testing
