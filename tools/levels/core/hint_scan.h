#pragma once
// The game's hint, on a packed board: the first candidate of the fixed pair
// order that does not take back the last move, else the lowest non-empty
// bough into the lowest empty one. Used to check that the hint lesson's level
// is won by pressing the hint, as a new player would.

#include <optional>
#include <utility>
#include <vector>

#include "levels/core/board_search.h"

namespace levels {

// The pairs (lower boughID first) in scan order, in their groups: a
// duplicate found in a group skips the rest of that group.
std::vector<std::vector<std::pair<int, int>>> ScanGroups(int numBough);

// `last` is the last entry of the move history when it is a move (a
// completion marker or an empty history: nothing). Nothing when no move is found.
std::optional<Move> HintMove(const PackedBoard& board, const std::optional<Move>& last);

// Presses the hint until the board is won or `maxPresses` is reached;
// answers the presses it took, or nothing.
std::optional<int> PressHintUntilWon(PackedBoard board, int maxPresses);

}  // namespace levels
