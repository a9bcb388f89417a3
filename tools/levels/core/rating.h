#pragma once
// How hard a level feels, from its exact solution and from random play.
//
// Random play stands in for a player who has not seen the trap yet: each
// playout picks uniformly among the legal moves (never the reverse of the
// last one) until the board is won, no move is left (a dead end), or it has
// wandered for a long time.

#include <cstdint>

#include "levels/core/board_search.h"

namespace levels {

struct Rating {
    int minMoves = 0;
    int lowerBound = 0;      // moves the solver's bound promised at the start
    double stuckRate = 0.0;  // share of random playouts that reach a dead end
    double branching = 0.0;  // legal moves per board along the solution
    std::size_t statesExplored = 0;
    double difficulty = 0.0;  // the figure the collection ramps by
};

inline constexpr int kPlayouts = 48;

// `seed` drives the playouts only; the same level and seed give the same rating.
Rating RateLevel(const PackedBoard& level, const Solution& solution, std::uint64_t seed);

}  // namespace levels
