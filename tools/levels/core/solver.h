#pragma once
// Exact solver: A* over canonical boards (boughs as an unordered multiset)
// with a consistent lower bound, so the first won board taken from the queue
// is reached in the fewest moves, and an exhausted queue proves that no
// solution exists.

#include <cstddef>
#include <vector>

#include "levels/core/packed_board.h"

namespace levels {

enum class SolveStatus { Solved, Unsolvable, LimitReached };

struct SolveOptions {
    std::size_t maxStates = 6'000'000;  // distinct boards kept before giving up
};

struct Solution {
    SolveStatus status = SolveStatus::LimitReached;
    int minMoves = -1;
    std::vector<Move> moves;         // in boughIDs of the board that was solved
    std::size_t statesExplored = 0;  // boards taken from the queue and expanded
    std::size_t statesSeen = 0;      // distinct boards met
    std::size_t deadEnds = 0;        // expanded boards with no move left
    double branching = 0.0;          // distinct successors per expanded board

    bool Solved() const { return status == SolveStatus::Solved; }
};

// Fewest moves that still have to be made: every move merges at most one
// run into another of its colour (one more when it completes a bough), and a
// colour with fewer bottom runs than boughs to complete must first be moved
// onto an empty bough. Never overestimates, and drops by at most one a move.
int LowerBound(const PackedBoard& board);

Solution Solve(const PackedBoard& start, const SolveOptions& options = {});

struct LevelVerdict {
    Solution plain;      // the boughs of the level only
    Solution withExtra;  // with the extra bough from the first move (if solved for)
    bool extraBoughNeeded = false;
    bool extraBoughHelps = false;  // fewer moves with the extra bough
};

// Solves the level as dealt and, when `compareExtra` is set or the level has
// no solution without it, with the extra bough too. Adding the extra bough at
// the start is never worse than adding it later, so that is what is solved.
LevelVerdict SolveLevel(const PackedBoard& level, bool compareExtra,
                        const SolveOptions& options = {});

}  // namespace levels
