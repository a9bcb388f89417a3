// The hint that shows the way, on the model's own board map: its moves win
// every sampled board that can still be won, in the fewest moves, without a
// new search while the player keeps to the plan; and a board that is lost is
// told apart by whether the extra bough would save it.

#include <gtest/gtest.h>

#include <random>

#include "board_fixture.h"
#include "model/hint_planner.h"
#include "shipped_boards.h"

namespace model::testing {
namespace {

using Verdict = HintPlanner::Verdict;

class HintPlannerTest : public BoardTest {
protected:
    // A player's move as the game makes it, the completed bough cleared.
    void PlayAsTheGame(int src, int des) {
        ASSERT_TRUE(IsMoveAllowed(B(src), B(des))) << src << " -> " << des;
        const int n = BirdsToMove(B(src), B(des));
        LevelRefs::Transfer(B(src), B(des), n);
        if (B(des).CheckBoughCompleted()) LevelRefs::FreeBough(des);
    }

    void AddExtraBough() { ++level.numBough; }

    Verdict Decide(HintPlanner& planner, bool extraOffered = false) {
        planner.Follow(HintPlanner::PlayerBoard(LevelRefs::map, level.numBough), extraOffered);
        while (!planner.Advance(HintPlanner::kBoardsPerFrame)) {
        }
        return planner.verdict();
    }

    // Legal moves by the model's rule, source and destination in play.
    std::vector<std::pair<int, int>> LegalMoves() {
        std::vector<std::pair<int, int>> moves;
        for (int s = 0; s < level.numBough; ++s) {
            for (int d = 0; d < level.numBough; ++d) {
                if (s != d && IsMoveAllowed(B(s), B(d))) moves.emplace_back(s, d);
            }
        }
        return moves;
    }

    bool Won() const {
        for (const LevelRefs::Row& row : LevelRefs::map) {
            for (const int code : row) {
                if (code != LevelRefs::kEmptyPerch) return false;
            }
        }
        return true;
    }
};

// Shipped levels at random, then a random number of random legal moves,
// sometimes with the extra bough added first: the boards a player may ask
// for a hint on. Those the planner finds winnable are played hint after hint.
TEST_F(HintPlannerTest, HintAfterHintWinsEverySampledBoardThatCanStillBeWon) {
    const std::vector<LevelData> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 2000u);
    std::mt19937 rng(20261223);
    int kept = 0;
    int lostSamples = 0;
    while (kept < 200) {
        const LevelData& picked = levels[rng() % levels.size()];
        Load(RowsOf(picked));
        if (level.numBough < LevelCore::kMaxBoughs && rng() % 4 == 0) AddExtraBough();
        const int randomMoves = static_cast<int>(rng() % 40);
        for (int m = 0; m < randomMoves; ++m) {
            const auto moves = LegalMoves();
            if (moves.empty()) break;
            const auto [src, des] = moves[rng() % moves.size()];
            PlayAsTheGame(src, des);
        }
        if (Won()) continue;
        HintPlanner planner;
        const Verdict first = Decide(planner);
        ASSERT_NE(first, Verdict::tooLarge)
            << "level " << picked.no << ": " << LevelRefs::ToString();
        if (first != Verdict::move) {
            ++lostSamples;
            continue;
        }
        ++kept;
        SCOPED_TRACE("level " + std::to_string(picked.no) + " from " + LevelRefs::ToString());
        const std::size_t searched = planner.BoardsExpanded();
        const std::size_t fewest =
            search::Solve(HintPlanner::PlayerBoard(LevelRefs::map, level.numBough)).moves.size();
        std::size_t hints = 0;
        while (!Won()) {
            ASSERT_EQ(Decide(planner), Verdict::move) << "after " << hints << " hints";
            const std::optional<search::Move> move = planner.NextMove();
            ASSERT_TRUE(move.has_value());
            PlayAsTheGame(move->src, move->des);
            ++hints;
            ASSERT_LE(hints, fewest);
        }
        EXPECT_EQ(hints, fewest) << "the hints take the fewest moves";
        EXPECT_EQ(Decide(planner), Verdict::won);
        EXPECT_EQ(planner.BoardsExpanded(), searched)
            << "the plan was followed, not searched again";
    }
    EXPECT_GT(lostSamples, 0) << "random play reaches boards that are lost, too";
}

// Level 4's lesson: every opening move leads to a dead end, and the extra
// bough wins it. The planner says which booster saves the board.
TEST_F(HintPlannerTest, ALostBoardIsToldApartByWhetherTheExtraBoughSavesIt) {
    Load({{0, 0, 1, 1}, {0, 2, 1, 2}, {1, 2, 2, 0}, {}});
    HintPlanner planner;
    EXPECT_EQ(Decide(planner, true), Verdict::needsExtraBough);
    EXPECT_FALSE(planner.NextMove().has_value());
    EXPECT_EQ(Decide(planner, false), Verdict::lost) << "no extra bough on offer any more";

    AddExtraBough();
    EXPECT_EQ(Decide(planner, false), Verdict::move);
    EXPECT_TRUE(planner.NextMove().has_value());
}

TEST_F(HintPlannerTest, AMoveOffThePlanStartsANewSearch) {
    Load({{0, 1, 0, 1}, {1, 0, 1, 0}, {}, {}});
    HintPlanner planner;
    ASSERT_EQ(Decide(planner), Verdict::move);
    const search::Move planned = *planner.NextMove();
    const std::size_t firstSearch = planner.BoardsExpanded();
    EXPECT_GT(firstSearch, 0u);

    // Bough 0's top onto the second empty bough, where the plan uses the first.
    PlayAsTheGame(0, 3);
    ASSERT_FALSE(planned.src == 0 && planned.des == 3);
    planner.Follow(HintPlanner::PlayerBoard(LevelRefs::map, level.numBough), false);
    EXPECT_EQ(planner.verdict(), Verdict::searching);
    EXPECT_EQ(planner.BoardsExpanded(), 0u);
    EXPECT_EQ(Decide(planner), Verdict::move);
    EXPECT_GT(planner.BoardsExpanded(), 0u);
}

// Between the launch of a completing move's last bird and the clearing of its
// row, the bough's four birds are still on the map: the planner sees it gone.
TEST_F(HintPlannerTest, ABoughOfFourOfOneColourHasLeftTheBoard) {
    Load({{0, 0, 0, 0}, {1, 1, 1}, {1}});
    const search::PackedBoard board = HintPlanner::PlayerBoard(LevelRefs::map, level.numBough);
    EXPECT_TRUE(board.IsEmpty(0));
    EXPECT_EQ(board.BoughCount(), 3);
    HintPlanner planner;
    ASSERT_EQ(Decide(planner), Verdict::move);
    PlayAsTheGame(planner.NextMove()->src, planner.NextMove()->des);
    EXPECT_TRUE(HintPlanner::PlayerBoard(LevelRefs::map, level.numBough).IsWon())
        << "one move joins the last two runs";
}

}  // namespace
}  // namespace model::testing
