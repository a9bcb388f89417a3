#pragma once
// Exact solver: A* over canonical boards (boughs as an unordered multiset)
// with a consistent lower bound, so the first won board taken from the queue
// is reached in the fewest moves, and an exhausted queue proves that no
// solution exists.

#include <cstddef>
#include <memory>
#include <vector>

#include "model/search/packed_board.h"

namespace model::search {

enum class SolveStatus { Solved, Unsolvable, LimitReached };

struct SolveOptions {
    std::size_t maxStates = 6'000'000;  // distinct boards kept before giving up
    // Room made at the start: the table doubles when it fills, and a
    // doubling rehashes every board met so far at once.
    std::size_t expectedStates = 1 << 12;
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

// The same search, run a slice at a time: each Advance expands at most its
// budget of boards and returns, so a frame can give it a few milliseconds
// and carry on next frame. Any sequence of slices ends with exactly the
// result Solve gives.
class Search {
public:
    explicit Search(const PackedBoard& start, const SolveOptions& options = {});
    ~Search();
    Search(Search&&) noexcept;
    Search& operator=(Search&&) noexcept;

    // Takes up to `boards` boards from the queue; answers Done().
    bool Advance(std::size_t boards);
    bool Done() const { return done; }
    // Final once Done; until then the figures so far, with status LimitReached.
    const Solution& Result() const { return result; }

private:
    struct State;
    void Finish();

    std::unique_ptr<State> state;
    Solution result;
    bool done = false;
};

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

}  // namespace model::search
