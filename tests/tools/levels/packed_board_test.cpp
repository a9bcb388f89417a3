// The solver's packed move rule against the game model's own rule: if the
// two ever disagree, recorded solutions stop replaying in the game.

#include <gtest/gtest.h>

#include "levels/core/board_search.h"
#include "levels/core/dealer.h"
#include "model/move_rule.h"
#include "model_board.h"

namespace levels {
namespace {

using Rows = std::vector<std::vector<int>>;

// Birds are listed from the inside out, so the last number in a row is the top bird, the first to
// fly.
struct RuleCase {
    const char* name;
    Rows rows;
    int src;
    int des;
    int expected;  // birds carried, 0 when the move is refused
};

class PackedMoveRule : public ::testing::TestWithParam<RuleCase> {};

// Only the count is asked for here; no move is played, so the board stays as built.
TEST_P(PackedMoveRule, CarriesTheSmallerOfRunAndFreePerches) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(PackedBoard::FromRows(c.rows).BirdsToMove(c.src, c.des), c.expected);
}

// In the first case the top run is 3 birds and the target has 4 - 3 = 1 free perch, so 1 bird
// goes. OnlyTheTopRunMoves stops at the 0 below the last bird. OntoItself has matching birds and
// two free perches, so nothing but the equal indexes can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedMoveRule,
    ::testing::Values(RuleCase{"RunOfThreeOntoOneFreePerch", {{0, 1, 1, 1}, {1, 1, 1}}, 0, 1, 1},
                      RuleCase{"RunOfThreeOntoEmpty", {{0, 1, 1, 1}, {}}, 0, 1, 3},
                      RuleCase{"OnlyTheTopRunMoves", {{1, 1, 0, 1}, {}}, 0, 1, 1},
                      RuleCase{"OntoAnotherColour", {{0, 1}, {2}}, 0, 1, 0},
                      RuleCase{"OntoAFullBough", {{0, 1}, {2, 2, 0, 1}}, 0, 1, 0},
                      RuleCase{"FromAnEmptyBough", {{}, {1}}, 0, 1, 0},
                      RuleCase{"OntoItself", {{1, 1}}, 0, 0, 0},
                      RuleCase{"WholeBoughOntoEmpty", {{2, 2, 2}, {}}, 0, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Two birds join two of their own code and make four, so bough 1 is cleared within the same Play.
// Its row stays in place as an empty one, which keeps later bough indexes valid. A refused move
// returns -1.
TEST(PackedBoardPlay, CompletedBoughLeavesAndItsRowEmpties) {
    PackedBoard board = PackedBoard::FromRows({{0, 1, 1}, {1, 1}});
    EXPECT_EQ(board.Play(0, 1), 1);
    EXPECT_EQ(board.ToRows(), (Rows{{0}, {}}));
    EXPECT_EQ(board.Play(1, 0), -1) << "an empty bough has nothing to move";
}

// Board b holds the boughs of a in another order, while c turns round the birds of one bough. The
// round trip is compared by key, not by rows, since a key does not tell which bough stood where.
// FromKey is given the bough count of 4 separately.
TEST(PackedBoardKey, SameBoughsInAnotherOrderShareTheKey) {
    const PackedBoard a = PackedBoard::FromRows({{0, 1}, {2}, {}, {1, 1, 2}});
    const PackedBoard b = PackedBoard::FromRows({{}, {1, 1, 2}, {0, 1}, {2}});
    const PackedBoard c = PackedBoard::FromRows({{1, 0}, {2}, {}, {1, 1, 2}});
    EXPECT_EQ(a.Key(), b.Key());
    EXPECT_NE(a.Key(), c.Key()) << "perch order matters";
    EXPECT_EQ(PackedBoard::FromKey(a.Key(), 4).Key(), a.Key());
}

// Random boards, every ordered pair: the packed rule and the model's rule
// agree on whether a move is allowed, how many birds go and what the board
// looks like afterwards, completions included.
TEST(PackedBoardAgainstModel, EveryPairOfRandomBoardsAgrees) {
    // The fixed seed deals the same boards in every run, so a round number in a failure can be
    // reproduced.
    Rng rng(99);
    for (int round = 0; round < 300; ++round) {
        const int colours = 2 + static_cast<int>(rng.Below(6));
        const int boughs = colours + 1 + static_cast<int>(rng.Below(3));
        const Rows rows = Deal({colours, boughs, Layout::Scattered}, rng);
        const PackedBoard packed = PackedBoard::FromRows(rows);
        for (int s = 0; s < boughs; ++s) {
            for (int d = 0; d < boughs; ++d) {
                // Play changes the shared map, so every pair starts from a freshly built game. The
                // packed board is copied before its move for the same reason.
                testing::ModelBoard game({1, rows});
                const int expected = packed.BirdsToMove(s, d);
                model::BoughCore& src = game.Bough(s);
                model::BoughCore& des = game.Bough(d);
                const bool allowed = model::IsMoveAllowed(src, des);
                // The packed rule has no separate refusal: a count of 0 must match the cases the
                // model forbids.
                ASSERT_EQ(allowed, expected > 0) << "round " << round << " " << s << "->" << d;
                if (!allowed) continue;
                ASSERT_EQ(model::BirdsToMove(src, des), expected);
                ASSERT_EQ(game.Play({s, d, expected}), "");
                PackedBoard after = packed;
                after.Play(s, d);
                const Rows rowsAfter = after.ToRows();
                for (int b = 0; b < boughs; ++b) {
                    // The model's rows have a fixed number of perches with negative codes for
                    // empty ones. Dropping those gives the form ToRows returns, and a completed
                    // bough is an empty list on both sides.
                    const auto& row = model::LevelRefs::map[static_cast<std::size_t>(b)];
                    std::vector<int> codes;
                    for (int code : row) {
                        if (code >= 0) codes.push_back(code);
                    }
                    ASSERT_EQ(codes, rowsAfter[static_cast<std::size_t>(b)]) << "bough " << b;
                }
            }
        }
    }
}

}  // namespace
}  // namespace levels
