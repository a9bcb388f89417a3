#pragma once
// The move rule: which birds may go from one bough to another and how many.
// Shared by the input handler, the transfer, the hint and the level tools.

#include <string>

#include "model/move_step.h"

namespace model {

class BoughCore;

// Refreshes both snapshots, then: src not empty, des another bough, des not
// full, and des empty or topped with src's code.
bool IsMoveAllowed(BoughCore& src, BoughCore& des);

// How many birds a move from src onto des carries: the smaller of src's top
// run and des's free perches, where an empty des has 4 (its snapshot is reset
// to the empty values). src's snapshot must be fresh.
int BirdsToMove(BoughCore& src, BoughCore& des);

// Whether moving `count` birds from src onto des takes back `last`.
// A completion marker never matches.
bool IsReverseOf(const MoveStep& last, const BoughCore& src, const BoughCore& des, int count);

// The flight sound of a move: "fly 3 bird".
std::string FlyBirdSound(int numBird);

}  // namespace model
