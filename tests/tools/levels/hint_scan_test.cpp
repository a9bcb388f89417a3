// The tool's copy of the hint scan, which picked the hint lesson's level,
// against the model's hint on random boards with a move history behind them.

#include <gtest/gtest.h>

#include "levels/core/dealer.h"
#include "levels/core/hint_scan.h"
#include "model/move_rule.h"
#include "model_board.h"

namespace levels {
namespace {

// Compares two implementations of the hint: the tool's HintMove on a PackedBoard and the model's
// FindHintMove. First the order of the scan is pinned down, since both must pick the same move and
// not just a legal one. Then both boards start from the same rows and receive the same moves, and
// their hints are compared before each move.
TEST(HintScan, VisitsEveryPairOnceInTheGamesOrder) {
    std::vector<std::pair<int, int>> order;
    for (const auto& group : ScanGroups(5)) order.insert(order.end(), group.begin(), group.end());
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {1, 3}, {0, 3}, {1, 2},
                                                       {2, 3}, {1, 4}, {0, 4}, {3, 4}, {2, 4}};
    EXPECT_EQ(order, expected);
    // For n boughs there are n(n-1)/2 pairs: 10 for five boughs, as in the list above, and none
    // for a single one.
    for (int n = 1; n <= kMaxBoughs; ++n) {
        std::size_t pairs = 0;
        for (const auto& group : ScanGroups(n)) pairs += group.size();
        EXPECT_EQ(pairs, static_cast<std::size_t>(n * (n - 1) / 2)) << n << " boughs";
    }
}

TEST(HintScan, AgreesWithTheModelsHintAfterRandomPlay) {
    Rng rng(31);
    int compared = 0;
    for (int round = 0; round < 300; ++round) {
        const int colours = 2 + static_cast<int>(rng.Below(5));
        // Colours run from 2 to 6, with one to three boughs more than that, so the largest board
        // has 9.
        const int boughs = colours + 1 + static_cast<int>(rng.Below(3));
        const auto rows =
            Deal({colours, boughs, round % 2 ? Layout::Scattered : Layout::Stacked}, rng);
        testing::ModelBoard game({1, rows});
        PackedBoard board = PackedBoard::FromRows(rows);
        std::optional<Move> last;
        for (int step = 0; step < 6 && !board.IsWon(); ++step) {
            const std::optional<model::MoveStep> theirs = game.Core().FindHintMove();
            const std::optional<Move> ours = HintMove(board, last);
            ASSERT_EQ(theirs.has_value(), ours.has_value()) << "round " << round;
            // Both sides agreed that there is no hint, so the round ends without counting a
            // comparison.
            if (!ours) break;
            ASSERT_EQ(theirs->SrcBough()->boughID, ours->src) << "round " << round;
            ASSERT_EQ(theirs->DesBough()->boughID, ours->des) << "round " << round;
            ++compared;
            // Play a random legal move, so the history's last entry varies.
            const std::vector<Move> moves = LegalMoves(board);
            if (moves.empty()) break;
            const Move move = moves[rng.Below(static_cast<std::uint32_t>(moves.size()))];
            ASSERT_EQ(game.Play(move), "");
            // HintMove depends on the previous move, so last must follow the model's history: it
            // is cleared when Play returns zero or more, and otherwise holds this move.
            last = board.Play(move.src, move.des) >= 0 ? std::nullopt : std::optional<Move>(move);
        }
    }
    // Rounds may end early, so this makes sure that enough of the 1800 possible comparisons took
    // place.
    EXPECT_GT(compared, 600);
}

}  // namespace
}  // namespace levels
