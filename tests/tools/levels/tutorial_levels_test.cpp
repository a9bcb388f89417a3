// Each tutorial level carries its lesson, played through the game model.

#include <gtest/gtest.h>

#include "levels/core/board_search.h"
#include "levels/core/hint_scan.h"
#include "levels/core/tutorial_levels.h"
#include "model/move_rule.h"
#include "model_board.h"

namespace levels {
namespace {

LevelRecord Tutorial(int no) {
    return {no, TutorialLevel(no)};
}

TEST(TutorialLevels, AreSolvableLevelsOfTheBoard) {
    for (int no = 1; no <= kTutorialLevels; ++no) {
        const LevelVerdict verdict = SolveLevel(PackedBoard::FromRows(TutorialLevel(no)), true);
        EXPECT_TRUE(verdict.plain.Solved() || verdict.withExtra.Solved()) << "level " << no;
        EXPECT_LE(TutorialLevel(no).size(), 11u) << "room for the extra bough";
    }
}

TEST(TutorialLevels, HandLevelIsWonByFollowingTheHand) {
    const PackedBoard board = PackedBoard::FromRows(TutorialLevel(1));
    // Bough 0 ("bough_left1") is where the hand starts; its birds can only go
    // to bough 1, the first of the right column, where the hand goes next.
    ASSERT_EQ(LegalMoves(board), (std::vector<Move>{{0, 1, 2}}));
    testing::ModelBoard game(Tutorial(1));
    for (const Move& move : HandTutorialLine()) ASSERT_EQ(game.Play(move), "");
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(static_cast<int>(HandTutorialLine().size()), Solve(board).minMoves);
    // The second pick is bough 2 ("bough_left2"), and the hand goes to bough 0.
    EXPECT_EQ(HandTutorialLine()[1].src, 2);
    EXPECT_EQ(HandTutorialLine()[1].des, 0);
}

enum class Marker { none, legal, illegal };

// What the marker tutorial shows beside `other` while `selected` is picked.
Marker MarkerBeside(testing::ModelBoard& game, int selected, int other) {
    model::BoughCore& s = game.Bough(selected);
    model::BoughCore& x = game.Bough(other);
    s.GetTopBird();
    x.GetTopBird();
    if (x.isFull()) return Marker::illegal;
    if (x.isEmpty()) return Marker::none;
    return x.topBirdType == s.topBirdType ? Marker::legal : Marker::illegal;
}

TEST(TutorialLevels, MarkerLevelShowsALegalAndAnIllegalMarker) {
    ASSERT_EQ(TutorialLevel(2).size(), 3u) << "boughs 0 and 2 left, 1 right";
    testing::ModelBoard game(Tutorial(2));
    EXPECT_EQ(MarkerBeside(game, 2, 0), Marker::legal);
    EXPECT_EQ(MarkerBeside(game, 2, 1), Marker::illegal);
    EXPECT_EQ(MarkerBeside(game, 0, 1), Marker::illegal);
    EXPECT_EQ(MarkerBeside(game, 0, 2), Marker::illegal) << "a full bough refuses";
    // The legal marker points at the one move there is.
    EXPECT_EQ(LegalMoves(PackedBoard::FromRows(TutorialLevel(2))), (std::vector<Move>{{2, 0, 1}}));
}

TEST(TutorialLevels, UndoLevelHasOneOpeningMoveThatLoses) {
    const PackedBoard board = PackedBoard::FromRows(TutorialLevel(3));
    int losing = 0;
    int winning = 0;
    for (const Move& move : LegalMoves(board)) {
        PackedBoard after = board;
        after.Play(move.src, move.des);
        const Solution rest = Solve(after);
        ASSERT_NE(rest.status, SolveStatus::LimitReached);
        (rest.Solved() ? winning : losing) += 1;
    }
    EXPECT_EQ(losing, 1);
    EXPECT_GE(winning, 2);
}

TEST(TutorialLevels, ExtraBoughLevelNeedsTheExtraBough) {
    const LevelVerdict verdict = SolveLevel(PackedBoard::FromRows(TutorialLevel(4)), false);
    EXPECT_TRUE(verdict.extraBoughNeeded);
    // Played through the model with the spare row as the extra bough.
    testing::ModelBoard game(Tutorial(4), true);
    for (const Move& move : verdict.withExtra.moves) ASSERT_EQ(game.Play(move), "");
    EXPECT_TRUE(game.IsWon());
}

TEST(TutorialLevels, HintLevelIsWonByPressingTheHint) {
    const int fewest = Solve(PackedBoard::FromRows(TutorialLevel(5))).minMoves;
    testing::ModelBoard game(Tutorial(5));
    int presses = 0;
    while (!game.IsWon() && presses < 3 * fewest) {
        const std::optional<model::MoveStep> hint = game.Core().FindHintMove();
        ASSERT_TRUE(hint.has_value()) << "after " << presses << " presses";
        const int count = model::BirdsToMove(*hint->SrcBough(), *hint->DesBough());
        ASSERT_EQ(game.Play({hint->SrcBough()->boughID, hint->DesBough()->boughID, count}), "");
        ++presses;
    }
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(presses, fewest);
    // The tool's copy of the hint scan, which chose this level, agrees.
    EXPECT_EQ(PressHintUntilWon(PackedBoard::FromRows(TutorialLevel(5)), 3 * fewest), fewest);
}

}  // namespace
}  // namespace levels
