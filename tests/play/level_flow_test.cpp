// Level flow: loading, restart, next level, booster buttons, board layout,
// skins, the screen-shape shift and the victory branches.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "model/level_refs.h"
#include "play/event_names.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "play/view_calls.h"
#include "play_scene.h"
#include "state/preferences.h"

namespace play::testing {
namespace {

// Codes run from perch 0 outwards, so the last one in a row is the top bird. The lone 1 on bough 0
// completes the three 1s of bough 1, which leaves 0, 0, 0 for the single 0 of bough 2. That makes
// eight birds and two boughs to complete.
const Rows kTwoMoves{{0, 0, 0, 1}, {1, 1, 1}, {0}};

int Count(const std::vector<std::string>& list, std::string_view item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

TEST(LevelEventNameTest, LevelsAreWrittenWithAtLeastThreeDigits) {
    const struct {
        int level;
        const char* name;
    } cases[] = {{7, "PLAY_LEVEL_007"},
                 {42, "PLAY_LEVEL_042"},
                 {123, "PLAY_LEVEL_123"},
                 {1234, "PLAY_LEVEL_1234"}};
    for (const auto& c : cases) EXPECT_EQ(LevelEventName("PLAY_LEVEL_", c.level), c.name);
}

class LevelFlowTest : public PlaySceneTest {
protected:
    // Plays the two moves of kTwoMoves and lets the victory sequence finish.
    void WinLevel() {
        // The first pair of taps has to settle before the second, because bough 0 can take the
        // last 0 once its 1 has gone.
        Tap(0);
        Tap(1);
        RunUntilIdle();
        Tap(2);
        Tap(0);
        RunUntilIdle();
        // Outlasts the two one-second waits that follow the panel, first the coins and then the
        // next button, so callers find both done.
        RunSeconds(2.1);
    }
};

TEST_F(LevelFlowTest, LoadingLabelsTheLevelAndLocksUndoUntilAMove) {
    Build(7, kTwoMoves);
    EXPECT_EQ(view::GetText(levelLabel), "LEVEL 7");
    EXPECT_FALSE(view::IsInteractable(undoButton));
    EXPECT_EQ(ads->banners, (std::vector<bool>{true}));
    EXPECT_EQ(Count(analytics->events, "PLAY_LEVEL_007"), 1);
    // Eight birds at four to a bough make two boughs to complete.
    EXPECT_EQ(level->numBoughToWin, 2);
}

TEST_F(LevelFlowTest, RestartWaitsHalfASecondAndRebuildsTheSameLevelWithoutAPlayEvent) {
    Build(7, kTwoMoves);
    RunUntilIdle();
    Tap(2);
    Tap(0);
    RunUntilIdle();
    // The rebuilt level puts the same codes on the same perches, so the map cannot show when the
    // rebuild happens. The identity of the bird on bough 0, perch 3 can.
    const BirdController* moved = BirdAt(0, 3);
    level->OnClickReload();
    const std::vector<std::string> tail(analytics->events.end() - 2, analytics->events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"REPLAY_LEVEL_007", "BTN_RESET"}));
    // Brackets the delay: after 29 frames the old bird still sits there, and after 31 another one
    // has taken its place.
    RunFrames(29);
    EXPECT_EQ(BirdAt(0, 3), moved);
    RunFrames(2);
    EXPECT_NE(BirdAt(0, 3), moved);
    // The record has three rows, but the board gets a fourth, empty bough. A -1 marks a free
    // perch.
    EXPECT_EQ(Map(), "[0, 0, 0, 1], [1, 1, 1, -1], [0, -1, -1, -1], [-1, -1, -1, -1]");
    EXPECT_TRUE(level->Steps().empty());
    EXPECT_EQ(Count(analytics->events, "PLAY_LEVEL_007"), 1);
    // Gives the old board's birds one more frame to go; what stays is the 4 + 3 + 1 of the record.
    RunFrames(1);
    EXPECT_EQ(BirdsInScene(), 8);
}

TEST_F(LevelFlowTest, RestartRemovesAHandThatPointsAtReloadFirst) {
    Build(7, kTwoMoves);
    RunUntilIdle();
    level->PlaceHand({model::BoosterButton::reload, -0.75f, false, 0.0f});
    ASSERT_TRUE(HandUnder(reloadButton));
    level->OnClickReload();
    // One frame is far short of the half-second wait, so the hand has to go with the click itself
    // and not with the later rebuild.
    RunFrames(1);
    EXPECT_EQ(reloadButton->transform().childCount(), 0);
    EXPECT_EQ(level->Hand(), nullptr);
}

TEST_F(LevelFlowTest, NextLevelLogsItsEventsAndClearsTheVictoryPanel) {
    Build(7, {{7, kTwoMoves}, {8, kTwoMoves}});
    RunUntilIdle();
    level->isAddBough = true;
    WinLevel();
    ASSERT_TRUE(victory->activeSelf());
    engine::Transform* holder = &victoryBirdPlace->transform();
    ASSERT_EQ(holder->childCount(), 2);  // the panel's picture and the decorative bird
    EXPECT_EQ(holder->GetChild(1)->localScale(), engine::Vector3(0.035f, 0.045f, 1.0f));

    const std::size_t before = analytics->events.size();
    level->OnClickNextLevel();
    const std::vector<std::string> logged(analytics->events.begin() + static_cast<long>(before),
                                          analytics->events.end());
    EXPECT_EQ(logged, (std::vector<std::string>{"BTN_NEXT", "PLAY_LEVEL_008"}));
    EXPECT_EQ(level->currentLevel, 8);
    EXPECT_FALSE(level->isAddBough);
    EXPECT_TRUE(level->showInterInThisLevel);
    EXPECT_FALSE(victory->activeSelf());
    EXPECT_EQ(view::GetText(levelLabel), "LEVEL 8");
    EXPECT_EQ(view::CurrentState(goldBar), "hide_gold_bar");
    EXPECT_EQ(screens->shopOrders.back(), 1);
    RunFrames(1);
    EXPECT_EQ(holder->childCount(), 1);
    RunUntilIdle();
    EXPECT_EQ(BirdsInScene(), 8);
}

// The coins are saved with the win, so a game closed during the celebration
// keeps them; the gold bar shows them arriving a second after the panel.
TEST_F(LevelFlowTest, VictorySavesThirtyCoinsWithTheWinAndShowsThemASecondAfterThePanel) {
    state::Write(prefs, state::Keys::currentGold, 100);
    Build(7, kTwoMoves);
    RunUntilIdle();
    Tap(0);
    Tap(1);
    RunUntilIdle();
    Tap(2);
    Tap(0);
    while (!victory->activeSelf()) RunFrames(1);
    EXPECT_EQ(screens->shopOrders.back(), 14);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentLevel), 8);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 130);
    EXPECT_EQ(view::GetText(goldBar), "100");
    EXPECT_TRUE(spawnCoin->activeSelf());
    EXPECT_FALSE(nextLevel->activeSelf());
    EXPECT_EQ(view::CurrentState(goldBar), "show_gold_bar");
    EXPECT_EQ(BirdsInScene(), 1);  // the decorative one only
    auto* recorder = dynamic_cast<engine::RecordingVibrator*>(world.services().vibrator);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->pulses, (std::vector<int>{75}));
    RunSeconds(1.0);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 130);
    EXPECT_EQ(view::GetText(goldBar), "130");
    EXPECT_FALSE(spawnCoin->activeSelf());
    EXPECT_FALSE(nextLevel->activeSelf());
    RunSeconds(1.0);
    EXPECT_TRUE(nextLevel->activeSelf());
}

TEST_F(LevelFlowTest, InterstitialsAreOfferedOnEverySecondLevelOfTheRunAndNotTwiceInALevel) {
    Build(7, {{7, kTwoMoves}, {8, kTwoMoves}, {9, kTwoMoves}});
    RunUntilIdle();
    WinLevel();
    EXPECT_EQ(ads->interstitials, 0);
    level->OnClickNextLevel();
    // Level 8 is played by hand so that the run can stop on the frame the last bough is counted,
    // before the panel's wait is over. WinLevel would skip past it.
    RunUntilIdle();
    Tap(0);
    Tap(1);
    RunUntilIdle();
    Tap(2);
    Tap(0);
    while (level->numBoughToWin > 0) RunFrames(1);
    EXPECT_EQ(ads->interstitials, 1);
    // The panel waits 0.3 s after the request.
    EXPECT_FALSE(victory->activeSelf());
    RunSeconds(0.31);
    EXPECT_TRUE(victory->activeSelf());
    RunSeconds(2.1);

    level->OnClickNextLevel();  // level 9: no interstitial in this one
    RunUntilIdle();
    WinLevel();
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(LevelFlowTest, AnInterstitialOpenedInTheLevelBlocksAnotherAtCompletion) {
    Build(7, {{7, kTwoMoves}, {8, kTwoMoves}});
    RunUntilIdle();
    WinLevel();
    level->OnClickNextLevel();
    RunUntilIdle();
    // Level 8 is the second of the run and would offer an interstitial, as the test above shows.
    // With this flag set after loading, a count of 0 can be put down to the flag.
    level->isShowedInters = true;  // the advert controller saw one open
    WinLevel();
    EXPECT_EQ(ads->interstitials, 0);
}

// The rating popup stands in for the panel, not for the win's coins: they are
// saved with the win (the popup may send the player out of the app, which a
// phone may then end) and shown when the popup moves on.
TEST_F(LevelFlowTest, TheRatingPopupReplacesThePanelAndTheWinsCoinsAreSavedWithTheWin) {
    Build(7, kTwoMoves);
    screens->showRateLevel = 8;
    RunUntilIdle();
    WinLevel();
    EXPECT_EQ(screens->rateShown, 1);
    EXPECT_EQ(screens->showRateLevel, 13);
    EXPECT_FALSE(victory->activeSelf());
    EXPECT_EQ(state::Read(prefs, state::Keys::currentLevel), 8);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), LoadLevel::kLevelReward);
    EXPECT_NE(view::GetText(goldBar), "30");
    // The popup moving on (its close, or a rating) shows them, and pays nothing more.
    level->OnClickNextLevel();
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), LoadLevel::kLevelReward);
    EXPECT_EQ(view::GetText(goldBar), "30");
    level->OnClickNextLevel();
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), LoadLevel::kLevelReward);
}

TEST_F(LevelFlowTest, NoPopupOrInterstitialBeforeLevelFour) {
    Build(2, {{2, {{0, 0, 0, 1}, {1, 1, 1}, {0}}}});
    // Winning level 2 stores 3, so this mark would call for the popup, and the flag below would
    // allow an interstitial. With both conditions met, the low level number is what holds them
    // back.
    screens->showRateLevel = 3;
    level->showInterInThisLevel = true;
    RunUntilIdle();
    WinLevel();
    EXPECT_EQ(screens->rateShown, 0);
    EXPECT_EQ(ads->interstitials, 0);
    EXPECT_TRUE(victory->activeSelf());
}

TEST_F(LevelFlowTest, WithVibrationOffTheWinPlaysVictoryWithoutVibrating) {
    Build(7, kTwoMoves);
    audio->vibration = 0;
    RunUntilIdle();
    auto* recorder = dynamic_cast<engine::RecordingVibrator*>(world.services().vibrator);
    ASSERT_NE(recorder, nullptr);
    WinLevel();
    EXPECT_TRUE(recorder->pulses.empty());
    EXPECT_EQ(Count(audio->clips, "victory"), 1);
}

TEST_F(LevelFlowTest, ReturningFromTheStorePageAfterTheRatingPopupMovesOn) {
    Build(7, {{7, kTwoMoves}, {8, kTwoMoves}});
    RunUntilIdle();
    // Puts the stored level ahead of the one on the board, as a win does. The jump from 7 to 8
    // below comes from this value.
    state::Write(prefs, state::Keys::currentLevel, 8);
    screens->fromRate = true;
    screens->autoRate = true;
    // Pausing alone must change nothing; the move to the next level belongs to the resume.
    world.SetPaused(true);
    EXPECT_EQ(level->currentLevel, 7);
    world.SetPaused(false);
    EXPECT_FALSE(screens->fromRate);
    EXPECT_FALSE(screens->autoRate);
    EXPECT_EQ(level->currentLevel, 8);
    EXPECT_EQ(analytics->events.back(), "PLAY_LEVEL_008");
}

TEST_F(LevelFlowTest, ALevelPastTheDocumentPlaysItsRecordsAgain) {
    Build(9, {{7, kTwoMoves}, {8, {{2, 2, 2, 2}}}});
    EXPECT_EQ(view::GetText(levelLabel), "LEVEL 9");
    EXPECT_EQ(level->levelData.no, 7);  // the first of the last two records
    // Record 8 holds just four birds, so a count of 2 also shows that the board came from record
    // 7.
    EXPECT_EQ(level->numBoughToWin, 2);
}

// Past the last level the last fifth of the collection comes again in order,
// never the lessons, and never one board under two numbers in a row.
TEST(ReplayRecordTest, PastTheLastLevelTheLastFifthComesAgainInOrder) {
    const auto collection = [](int count) {
        model::LevelManager manager;
        for (int no = 1; no <= count; ++no) manager.levels.push_back({no, {}});
        return manager;
    };
    // With 2000 records the last fifth is 1601 to 2000: level 2001 starts it, 2400 ends it and
    // 2401 starts it again. Ten records give 9 and 10. A fifth of three would be less than one
    // record, yet two are used, so 4, 5, 6 give 2, 3, 2. A single record can but repeat, and a
    // level inside the collection gets its own record.
    const struct {
        int count;
        int level;
        int record;
    } cases[] = {
        {2000, 2000, 2000}, {2000, 2001, 1601}, {2000, 2400, 2000}, {2000, 2401, 1601},
        {10, 11, 9},        {10, 12, 10},       {10, 13, 9},        {3, 4, 2},
        {3, 5, 3},          {3, 6, 2},          {1, 5, 1},          {2000, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplayRecordFor(collection(c.count), c.level), c.record)
            << "level " << c.level << " of " << c.count;
    }
}

TEST_F(LevelFlowTest, TheDeveloperFieldShowsAnotherBoardAndKeepsTheProgress) {
    Build(1, {{1, kTwoMoves}, {2, {{2, 2, 2}, {2}}}});
    const int before = state::Read(prefs, state::Keys::currentLevel);
    // Empty, non-numeric, negative and fractional text must leave the board alone and also raise
    // no message, unlike a whole number past the last level.
    for (const char* ignored : {"", "abc", "-2", "1.5"}) {
        level->HackLevel(ignored);
        EXPECT_EQ(level->levelData.no, 1) << '"' << ignored << '"';
    }
    EXPECT_TRUE(screens->noMoreMove.empty());
    level->HackLevel("3");  // past the last level: it would label one board and show another
    EXPECT_EQ(screens->noMoreMove, std::vector<std::string>{"No level 3"});
    EXPECT_EQ(view::GetText(levelLabel), "LEVEL 1");
    level->HackLevel("2");
    RunUntilIdle();
    EXPECT_EQ(view::GetText(levelLabel), "LEVEL 2");
    EXPECT_EQ(level->levelData.no, 2);
    EXPECT_EQ(level->currentLevel, 1) << "the level being played stays";
    EXPECT_EQ(state::Read(prefs, state::Keys::currentLevel), before);
    // The board shown is logged as played under its own number, though the current level stays 1.
    EXPECT_EQ(analytics->events.back(), "PLAY_LEVEL_002");
}

}  // namespace
}  // namespace play::testing
