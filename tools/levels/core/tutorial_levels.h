#pragma once
// Levels 1 to 5, laid out by hand for the lesson each one carries.
//
//  1  hand: the hand points at bough 0 (slot root "bough_left1"), then at
//     bough 1; picking bough 2 ("bough_left2") sends it back to bough 0.
//     Bough 0's top pair fits only on bough 1, and bough 2's pair then
//     completes bough 0: two moves, exactly the hand's path.
//  2  markers (boughs 0 and 2 left, 1 right): bough 2 starts full and its top
//     fits only on bough 0, so picking it shows a legal and an illegal marker,
//     picking bough 0 shows two illegal ones.
//  3  undo: one of the three opening moves (bough 2's top into the empty
//     bough) leaves the level unwinnable.
//  4  extra bough: every opening move ends in a dead end; with the extra
//     bough it takes eight moves.
//  5  hint: pressing the hint again and again wins in the fewest moves.

#include <vector>

#include "levels/core/board_search.h"

namespace levels {

inline constexpr int kTutorialLevels = 5;

// Rows of bird codes of tutorial level `no` (1 to 5); empty for other numbers.
std::vector<std::vector<int>> TutorialLevel(int no);

// The moves the level-1 hand walks the player through.
std::vector<Move> HandTutorialLine();

}  // namespace levels
