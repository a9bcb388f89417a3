// The tutorials of levels 1 to 5: the hand on the board and on the boosters,
// and the level-2 markers.

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "play_scene.h"

namespace play::testing {
namespace {

constexpr float kEps = 1e-4f;

void ExpectAt(const engine::GameObject* object, engine::Vector3 expected) {
    ASSERT_NE(object, nullptr);
    EXPECT_NEAR(object->transform().position().x, expected.x, kEps);
    EXPECT_NEAR(object->transform().position().y, expected.y, kEps);
}

// The level-1 hand's fingertip: just under a bough's branch, or over its birds
// when the bough below it is in play.
engine::Vector3 Under(const engine::GameObject* bough) {
    return bough->transform().position() + engine::Vector3(0.0f, -LoadLevel::kHandBelow, 0.0f);
}
engine::Vector3 Over(const engine::GameObject* bough) {
    return bough->transform().position() + engine::Vector3(0.0f, LoadLevel::kHandAbove, 0.0f);
}

const engine::SpriteRenderer* Picture(const engine::GameObject* hand) {
    return hand->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

class HandTutorialTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        Build(1, {{0, 0, 0}, {0}, {1, 1, 1, 1}});
        RunUntilIdle();
    }
};

// The second left bough is in play under the first: the hand points down at
// the first from over its birds, so it covers none of the second's.
TEST_F(HandTutorialTest, HandStartsOverTheFirstLeftBoughPointingDownAtItFacingTheBoard) {
    ASSERT_TRUE(HandUnder(left[0]));
    ExpectAt(level->Hand(), Over(left[0]));
    EXPECT_TRUE(Picture(level->Hand())->flipX);
    EXPECT_TRUE(Picture(level->Hand())->flipY);
}

TEST_F(HandTutorialTest, SelectingBoughLeft1GlidesTheHandToTheRightBoughInAThirdOfASecond) {
    ASSERT_EQ(SlotRoot(0)->name(), "bough_left1");
    const engine::Vector3 start = level->Hand()->transform().position();
    Tap(0);
    EXPECT_TRUE(HandUnder(right[0]));
    RunSeconds(0.1);
    const float x = level->Hand()->transform().position().x;
    EXPECT_GT(x, start.x);
    EXPECT_LT(x, Under(right[0]).x);
    RunSeconds(0.3);
    ExpectAt(level->Hand(), Under(right[0]));
    EXPECT_FALSE(Picture(level->Hand())->flipY) << "nothing under the right bough: it points up";

    Tap(0);  // deselect: straight back to the first left bough
    ExpectAt(level->Hand(), Over(left[0]));
    EXPECT_TRUE(HandUnder(left[0]));
}

TEST_F(HandTutorialTest, ATapThatMovesNoBirdIsNoMoveAndTheFirstMoveSendsTheHandToTheNextSource) {
    Tap(0);
    Tap(2);  // a full bough of another colour: level 1 sends what fits, none
    EXPECT_TRUE(level->Steps().empty()) << "nothing to undo";
    for (const std::string& clip : audio->clips) EXPECT_NE(clip, "fly 0 bird");
    RunUntilIdle();
    // Nothing will land there: the destination does not stay lit or awaited,
    // and the buttons are not left disabled.
    EXPECT_FALSE(BoughController::IsAwaitingBirds(Bough(2)));
    EXPECT_TRUE(screens->HelpButtonsOn());
    Tap(0);
    Tap(1);
    ExpectAt(level->Hand(), Under(right[0]));  // still at the destination while birds fly
    RunUntilIdle();
    // Bough 1 was completed and has flown off.
    EXPECT_EQ(Map(), "[-1, -1, -1, -1], [-1, -1, -1, -1], [1, 1, 1, 1], [-1, -1, -1, -1]");
    EXPECT_EQ(OutScreenCount(), 4);
    ASSERT_TRUE(HandUnder(left[1]));
    ExpectAt(level->Hand(), Under(left[1]));
}

// Level 1's board, with its lesson ignored: the orange run of bough 1 sent
// onto bough 2, which tops with red. No level seats a bird on another colour,
// the lesson included; the tapped bough takes the selection and a hand stays put.
class ColourRuleTest : public PlaySceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ColourRuleTest, BirdsNeverLandOnAnotherColour) {
    Build(GetParam(), {{1, 1, 0, 0}, {0, 0}, {1, 1}});
    RunUntilIdle();
    const std::string before = Map();
    Tap(1);
    RunUntilIdle();
    const engine::GameObject* hand = level->Hand();
    const engine::Transform* handParent = hand != nullptr ? hand->transform().parent() : nullptr;
    const engine::Vector3 handAt =
        hand != nullptr ? hand->transform().position() : engine::Vector3{};

    audio->clips.clear();
    Tap(2);
    RunUntilIdle();
    EXPECT_EQ(Map(), before);
    EXPECT_TRUE(level->Steps().empty());
    for (const std::string& clip : audio->clips) EXPECT_NE(clip.rfind("fly", 0), 0u) << clip;
    EXPECT_EQ(game->firstBough, Bough(2));
    ASSERT_EQ(level->Hand(), hand);
    if (hand != nullptr) {
        EXPECT_EQ(hand->transform().parent(), handParent);
        ExpectAt(hand, handAt);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ColourRuleTest, ::testing::Values(1, 2, 5, 12),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class MarkerTutorialTest : public PlaySceneTest {
protected:
    int Markers(const char* name) const {
        int count = 0;
        for (int id = 0; id < 3; ++id) {
            engine::Transform& b = Bough(id)->transform();
            for (int i = 0; i < b.childCount(); ++i) {
                const engine::GameObject& child = b.GetChild(i)->gameObject();
                if (child.name() == name && !child.isPendingDestroy()) ++count;
            }
        }
        return count;
    }
    engine::GameObject* MarkerOn(int boughID) const {
        engine::Transform& b = Bough(boughID)->transform();
        for (int i = 4; i < b.childCount(); ++i) {
            if (!b.GetChild(i)->gameObject().isPendingDestroy())
                return &b.GetChild(i)->gameObject();
        }
        return nullptr;
    }
};

TEST_F(MarkerTutorialTest, SelectionMarksALegalAndAnIllegalBoughBesideThem) {
    // Bough 0 tops with 0; bough 2 (left, second) takes it; bough 1 (right) refuses.
    Build(2, {{1, 0}, {0, 1}, {1, 0, 0}});
    RunUntilIdle();
    Tap(0);
    EXPECT_NEAR(game->addPos.x, 1.45f, kEps);  // a 16:9 screen
    ASSERT_EQ(Markers("true_marker"), 1);
    ASSERT_EQ(Markers("false_marker"), 1);
    EXPECT_EQ(MarkerOn(2)->name(), "true_marker");
    ExpectAt(MarkerOn(2), Bough(2)->transform().position() + game->addPos);
    EXPECT_EQ(MarkerOn(1)->name(), "false_marker");
    ExpectAt(MarkerOn(1), Bough(1)->transform().position() - game->addPos);

    Tap(0);
    RunFrames(1);
    EXPECT_EQ(Markers("true_marker") + Markers("false_marker"), 0);
}

TEST_F(MarkerTutorialTest, FullBoughsAreIllegalAndEmptyOnesGetNoMarker) {
    Build(2, {{1, 0}, {1, 1, 1, 0}, {}});
    RunUntilIdle();
    Tap(0);
    EXPECT_EQ(MarkerOn(1)->name(), "false_marker");
    EXPECT_EQ(MarkerOn(2), nullptr);
    // The move itself removes the markers.
    Tap(2);
    RunFrames(1);
    EXPECT_EQ(Markers("true_marker") + Markers("false_marker"), 0);
    EXPECT_EQ(level->Steps().size(), 1u);
}

TEST_F(MarkerTutorialTest, ARestartOfLevelTwoRemovesTheMarkers) {
    Build(2, {{1, 0}, {0, 1}, {1, 0, 0}});
    RunUntilIdle();
    Tap(0);
    ASSERT_EQ(Markers("true_marker") + Markers("false_marker"), 2);
    level->OnClickReload();
    RunSeconds(0.6);
    EXPECT_EQ(Markers("true_marker") + Markers("false_marker"), 0);
    EXPECT_EQ(game->firstBough, nullptr);
}

class BoosterHandTest : public PlaySceneTest {};

TEST_F(BoosterHandTest, FirstMoveOfLevelThreePointsAtUndoOnceUntilTheFirstUndo) {
    Build(3, {{0, 0, 1}, {1}, {}, {0, 0, 1, 1}});
    RunUntilIdle();
    EXPECT_EQ(level->Hand(), nullptr);
    Tap(0);
    Tap(1);
    ASSERT_TRUE(HandUnder(undoButton));
    engine::GameObject* hand = level->Hand();
    ExpectAt(hand, undoButton->transform().position() + engine::Vector3(0.0f, 0.75f, 0.0f));
    EXPECT_TRUE(Picture(hand)->flipY);
    EXPECT_FLOAT_EQ(hand->transform().GetChild(0)->localRotation(), -40.0f);
    RunUntilIdle();

    level->UndoMove();
    RunFrames(1);
    EXPECT_EQ(level->Hand(), nullptr);
    EXPECT_TRUE(game->DoneTutor());
    RunUntilIdle();

    // Neither a later move nor a restart of level 3 brings it back.
    Tap(0);
    Tap(1);
    EXPECT_EQ(level->Hand(), nullptr);
    RunUntilIdle();
    level->OnClickReload();
    RunSeconds(0.6);
    RunUntilIdle();
    Tap(0);
    Tap(1);
    EXPECT_EQ(level->Hand(), nullptr);
}

// Level 3's board: its lesson's first move (bough 2 onto the empty bough 3)
// leaves no move. The dead end warns, and the hand stays on undo, which is
// both the lesson and the way out.
TEST_F(BoosterHandTest, ADeadEndAfterLevelThreesFirstMoveKeepsTheHandOnUndo) {
    Build(3, {{0, 1, 0, 0}, {2, 2, 1, 0}, {1, 2, 2, 1}, {}});
    RunUntilIdle();
    Tap(2);
    Tap(3);
    ASSERT_TRUE(HandUnder(undoButton));
    const engine::GameObject* lesson = level->Hand();
    RunUntilIdle();
    EXPECT_EQ(screens->noMoreMove, (std::vector<std::string>{"No More Move!"}));
    EXPECT_EQ(level->Hand(), lesson);
    EXPECT_TRUE(HandUnder(undoButton));
    EXPECT_EQ(reloadButton->transform().childCount(), 0);

    level->UndoMove();
    RunFrames(1);
    EXPECT_EQ(level->Hand(), nullptr);
    EXPECT_TRUE(game->DoneTutor());
}

struct IntroHandCase {
    int level;
    const char* button;
};

class IntroHandTest : public PlaySceneTest, public ::testing::WithParamInterface<IntroHandCase> {
protected:
    engine::GameObject* Button(const char* name) const {
        return std::string_view(name) == "add" ? addBoughButton : hintButton;
    }
};

TEST_P(IntroHandTest, HandPointsAtTheNewBoosterFromTheBoardBuildAndAgainAfterARestart) {
    Build(GetParam().level, {{0, 0, 1}, {1, 1, 1}, {0, 0}});
    RunUntilIdle();
    engine::GameObject* button = Button(GetParam().button);
    ASSERT_TRUE(HandUnder(button));
    ExpectAt(level->Hand(), button->transform().position() + engine::Vector3(0.0f, 0.75f, 0.0f));
    level->OnClickReload();
    RunSeconds(0.6);
    EXPECT_TRUE(HandUnder(button));
    EXPECT_EQ(button->transform().childCount(), GetParam().level == 4 ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, IntroHandTest,
                         ::testing::Values(IntroHandCase{4, "add"}, IntroHandCase{5, "hint"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace play::testing
