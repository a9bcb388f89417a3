/*
 * Rates a level by combining figures from its solution with the outcome of random playouts.
 * RateLevel counts the choices along the solution, then runs PlayOut repeatedly on fresh copies of
 * the board with a single generator, so the results depend on the order of the draws.
 */
#include "levels/core/rating.h"

#include <cmath>

#include "levels/core/rng.h"

namespace levels {
namespace {

enum class Ending { Won, Stuck, Wandered };

Ending PlayOut(PackedBoard board, int maxMoves, Rng& rng) {
    // Matches no real bough, so the first step has nothing to take back.
    Move last{-1, -1, 0};
    std::vector<Move> moves;
    for (int step = 0; step < maxMoves; ++step) {
        if (board.IsWon()) return Ending::Won;
        LegalMoves(board, moves);
        std::erase_if(moves, [&](const Move& m) {
            const BoughTop& from = board.TopOf(m.src);
            // Moving a whole one-colour bough onto an empty one gives the same position under
            // another index.
            const bool renamesBough = board.IsEmpty(m.des) && from.run == from.filled;
            const bool takesBack = m.src == last.des && m.des == last.src && m.count == last.count;
            return renamesBough || takesBack;
        });
        // Also reached when legal moves remain but the filter removed them all.
        if (moves.empty()) return Ending::Stuck;
        last = moves[rng.Below(static_cast<std::uint32_t>(moves.size()))];
        board.Play(last.src, last.des);
    }
    // The loop tests for a win before each move, so a win on the very last one is seen only here.
    return board.IsWon() ? Ending::Won : Ending::Wandered;
}

// Counts every legal move, including those the solver skips. The moves must use this board's own
// bough indices.
double BranchingAlong(PackedBoard board, const Solution& solution) {
    if (solution.moves.empty()) return 0.0;
    std::size_t total = 0;
    for (const Move& move : solution.moves) {
        total += LegalMoves(board).size();
        board.Play(move.src, move.des);
    }
    return static_cast<double>(total) / static_cast<double>(solution.moves.size());
}

}  // namespace

Rating RateLevel(const PackedBoard& level, const Solution& solution, std::uint64_t seed) {
    Rating rating;
    rating.minMoves = solution.minMoves;
    rating.lowerBound = LowerBound(level);
    rating.statesExplored = solution.statesExplored;
    rating.branching = BranchingAlong(level, solution);
    Rng rng(seed);
    int stuck = 0;
    for (int i = 0; i < kPlayouts; ++i) {
        if (PlayOut(level, 6 * solution.minMoves + 20, rng) == Ending::Stuck) ++stuck;
    }
    // For example, 12 stuck playouts of 48 give 0.25. With 20 moves, a bound of 18 and 1023
    // states, the difficulty below is 25 + 6 + 10 = 41.
    rating.stuckRate = static_cast<double>(stuck) / kPlayouts;
    // Length of the shortest line, how easily random play walks into a dead
    // end, and how far the shortest line is from the obvious count of merges.
    rating.difficulty = rating.minMoves * (1.0 + rating.stuckRate) +
                        3.0 * (rating.minMoves - rating.lowerBound) +
                        std::log2(1.0 + static_cast<double>(rating.statesExplored));
    return rating;
}

}  // namespace levels
