// A shipped level played in the real scene through taps on the board and on the
// authored buttons, headless: moves, the undo and hint buttons with their saved
// counters, the restart, and the next-level button.

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/ui_controls.h"
#include "model/bough_core.h"
#include "model/level_refs.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "play/view_calls.h"
#include "scene_fixture.h"
#include "services/app_lovin_initializer.h"
#include "services/log_event_manager.h"
#include "state/preferences.h"

namespace scenes::testing {
namespace {

constexpr int kLevel = 6;  // the first level past the booster lessons

class GamePlayTapTest : public SceneTest {
protected:
    void Start(int undo, int hint) {
        state::Write(prefs, state::Keys::undo, undo);
        state::Write(prefs, state::Keys::hint, hint);
        Load("GamePlay", {1080, 1920}, kLevel);
        RunSeconds(3.0);
        start = model::LevelRefs::map;
    }
    // Plays the move the hint would play, by tapping its two boughs.
    void TapAMove() {
        const auto move = Level().FindHintMove();
        ASSERT_TRUE(move.has_value());
        TapBough(move->SrcBough()->boughID);
        TapBough(move->DesBough()->boughID);
        RunUntilIdle();
    }
    bool Press(const char* control) {
        const bool tapped = engine::TapControl(*world, control);
        RunFrames(2);
        RunUntilIdle();
        return tapped;
    }
    bool Logged(const std::string& name) const {
        const auto& events = services::LogEventManager::instance->trackedEvents();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    std::string BadgeText(const play::BoosterParts& booster) const {
        return std::string(play::view::GetText(booster.countText));
    }

    model::LevelRefs::Board start;
};

TEST_F(GamePlayTapTest, TwoTapsOnTheBoardMoveBirds) {
    Start(3, 3);
    TapAMove();
    EXPECT_EQ(Level().Steps().size(), 1u);
    EXPECT_NE(model::LevelRefs::map, start);
    EXPECT_TRUE(play::view::IsInteractable(Level().undoButton.button));
}

TEST_F(GamePlayTapTest, TheUndoButtonTakesTheMoveBackAndSpendsOne) {
    Start(3, 3);
    TapAMove();
    ASSERT_TRUE(Press("undo"));
    EXPECT_EQ(model::LevelRefs::map, start);
    EXPECT_EQ(state::Read(prefs, state::Keys::undo), 2);
    EXPECT_EQ(BadgeText(Level().undoButton), "2");
    EXPECT_TRUE(Logged("UNDO_LEVEL_006"));
    EXPECT_TRUE(Logged("BTN_UNDO"));
}

TEST_F(GamePlayTapTest, TheHintButtonPlaysAMoveAndSpendsOne) {
    Start(3, 3);
    ASSERT_TRUE(Press("hint"));
    EXPECT_EQ(Level().Steps().size(), 1u);
    EXPECT_EQ(state::Read(prefs, state::Keys::hint), 2);
    EXPECT_EQ(BadgeText(Level().hintButton), "2");
}

// No rewarded video exists on this machine: the press is logged, nothing changes.
TEST_F(GamePlayTapTest, AnEmptyCounterAsksForAVideoAndChangesNothing) {
    Start(0, 0);
    EXPECT_TRUE(play::view::IsActive(Level().undoButton.adMarker)) << "the watch-ad marker shows";
    TapAMove();
    const model::LevelRefs::Board moved = model::LevelRefs::map;
    ASSERT_TRUE(Press("undo"));
    ASSERT_TRUE(Press("hint"));
    EXPECT_EQ(model::LevelRefs::map, moved);
    EXPECT_EQ(state::Read(prefs, state::Keys::undo), 0);
    EXPECT_EQ(state::Read(prefs, state::Keys::hint), 0);
    EXPECT_TRUE(Logged("VIDEO_REWARD_ERROR"));
    EXPECT_FALSE(Logged("BTN_UNDO"));
}

TEST_F(GamePlayTapTest, TheReloadButtonRestartsTheSameLevel) {
    Start(3, 3);
    TapAMove();
    ASSERT_TRUE(Press("reload"));
    RunSeconds(1.0);
    EXPECT_EQ(model::LevelRefs::map, start);
    EXPECT_TRUE(Level().Steps().empty());
    EXPECT_TRUE(Logged("REPLAY_LEVEL_006"));
    EXPECT_TRUE(Logged("BTN_RESET"));
}

TEST_F(GamePlayTapTest, TheNextLevelButtonOfTheVictoryPanelMovesOn) {
    Start(3, 3);
    state::Write(prefs, state::Keys::currentLevel, kLevel + 1);  // as a win saves it
    Level().victory.panel->SetActive(true);
    ASSERT_TRUE(Press("next"));
    EXPECT_FALSE(Level().victory.panel->activeSelf());
    EXPECT_EQ(std::string(play::view::GetText(Level().levelLabel)), "LEVEL 7");
    EXPECT_TRUE(Logged("BTN_NEXT"));
    EXPECT_TRUE(Logged("PLAY_LEVEL_007"));
}

// No rewarded video exists here: the bonus press asks for one and pays nothing.
TEST_F(GamePlayTapTest, TheVictoryBonusAsksForAVideoWorthItsLabel) {
    Start(3, 3);
    Level().victory.panel->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(Press("doublecoin"));
    EXPECT_TRUE(Logged("WIN_BTN_REWARD"));
    EXPECT_TRUE(Logged("VIDEO_REWARD_ERROR"));
    EXPECT_EQ(services::AppLovinInitializer::instance->rewardOption, 4);
    EXPECT_EQ(services::AppLovinInitializer::instance->rewardQty, 60);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentGold), 0);
}

// A board of twelve boughs has no slot for an extra one: after a move its button
// stays off, and it never asks for a video it could not honour.
TEST_F(GamePlayTapTest, AFullBoardKeepsTheExtraBoughButtonOff) {
    const int level = FirstLevelWithBoughs(12);
    ASSERT_GT(level, 0);
    Load("GamePlay", {1080, 1920}, level);
    RunSeconds(3.0);
    ASSERT_EQ(Level().numBough, 12);
    TapAMove();
    EXPECT_FALSE(play::view::IsInteractable(Level().addBoughButton.button));
    EXPECT_TRUE(play::view::IsInteractable(Level().undoButton.button));
}

// The level-1 tutorial knows the first left slot by its authored name.
TEST_F(GamePlayTapTest, OnLevelOneTheHandFollowsTheFirstChoice) {
    Load("GamePlay", {1080, 1920}, 1);
    RunSeconds(3.0);
    ASSERT_NE(Level().Hand(), nullptr);
    EXPECT_EQ(Level().Hand()->transform().parent(), &Bough(0)->transform());
    TapBough(0);
    RunSeconds(0.5);
    ASSERT_NE(Level().Hand(), nullptr);
    EXPECT_EQ(Level().Hand()->transform().parent(), &Bough(1)->transform());
}

// The undo and hint lessons end with their hand still on its button; the
// win takes it with the board, so nothing points from behind the panel.
TEST_F(GamePlayTapTest, AWonLessonTakesItsHandAwayWithTheBoard) {
    for (const int lesson : {3, 5}) {
        TearDown();
        world = std::make_unique<engine::World>();
        Load("GamePlay", {1080, 1920}, lesson);
        RunSeconds(3.0);
        bool handBeforeTheWin = false;
        for (int move = 0; move < 40 && !Level().victory.panel->activeSelf(); ++move) {
            const auto hint = Level().FindHintMove();
            if (!hint) break;
            TapBough(hint->SrcBough()->boughID);
            TapBough(hint->DesBough()->boughID);
            RunUntilIdle();
            if (!Level().victory.panel->activeSelf()) handBeforeTheWin |= Level().Hand() != nullptr;
            RunSeconds(0.5);
        }
        RunSeconds(3.0);
        ASSERT_TRUE(Level().victory.panel->activeSelf()) << "level " << lesson << " is won";
        EXPECT_TRUE(handBeforeTheWin) << "level " << lesson << " shows its lesson's hand";
        RunFrames(1);
        EXPECT_EQ(Level().Hand(), nullptr) << "level " << lesson;
    }
}

// While the victory panel is up it covers the board: a tap there moves nothing.
TEST_F(GamePlayTapTest, TheVictoryPanelStopsTapsOnTheBoard) {
    Start(3, 3);
    Level().victory.panel->SetActive(true);
    RunFrames(1);
    TapAMove();
    EXPECT_TRUE(Level().Steps().empty());
    EXPECT_EQ(model::LevelRefs::map, start);
}

// The level-2 markers of two boughs in one row land near the middle; each
// badge must still sit on its own bough's side, clear of the other.
TEST_F(GamePlayTapTest, LevelTwoMarkersOfOneRowStandApartOnTheirOwnSides) {
    for (const engine::ScreenSize screen :
         {engine::ScreenSize{1080, 1920}, engine::ScreenSize{1080, 2340},
          engine::ScreenSize{1080, 2520}}) {
        Load("GamePlay", screen, 2);
        RunSeconds(3.0);
        TapBough(2);
        RunFrames(2);
        engine::Transform* left = Bough(0)->transform().Find("TrueBough");
        engine::Transform* right = Bough(1)->transform().Find("FalseBough");
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        ASSERT_EQ(left->childCount(), 1);
        ASSERT_EQ(right->childCount(), 1);
        const auto* picture =
            left->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        const float l = left->GetChild(0)->position().x;
        const float r = right->GetChild(0)->position().x;
        EXPECT_LT(l, 0.0f);
        EXPECT_GT(r, 0.0f);
        EXPECT_GE(r - l, picture->size.x * left->GetChild(0)->lossyScale().x);
    }
}

}  // namespace
}  // namespace scenes::testing
