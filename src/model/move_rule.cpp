/*
 * Judges and sizes a single move from the boughs' top-run snapshots, which the calls themselves
 * refresh or reset, so even a question writes to the boughs it is asked about.
 */
#include "model/move_rule.h"

#include <algorithm>

#include "model/bough_core.h"
#include "model/level_refs.h"

namespace model {

bool IsMoveAllowed(BoughCore& src, BoughCore& des) {
    if (&src == &des || src.boughID == des.boughID) return false;
    src.GetTopBird();
    des.GetTopBird();
    if (src.isEmpty() || des.isFull()) return false;
    return des.isEmpty() || des.topBirdType == src.topBirdType;
}

int BirdsToMove(BoughCore& src, BoughCore& des) {
    int freePerches = des.numEmptySlot;
    // A run of 3 moves whole onto an empty bough, min(3, 4), but only 2 of it onto one with two
    // free perches.
    if (des.isEmpty()) {
        des.ResetDetails();
        freePerches = LevelRefs::kPerches;
    }
    return std::min(src.numBirdInTop, freePerches);
}

bool IsReverseOf(const MoveStep& last, const BoughCore& src, const BoughCore& des, int count) {
    return last.IsMove() && last.DesBough() == &src && last.SrcBough() == &des &&
           last.NumBirdToTransfer() == count;
}

std::string FlyBirdSound(int numBird) {
    return "fly " + std::to_string(numBird) + " bird";
}

}  // namespace model
