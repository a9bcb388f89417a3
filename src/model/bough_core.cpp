/*
 * Answers what sits on one bough by reading its row in the board map or in the search copy.
 * ReadTopRun does the scan for both, and the two GetTopBird variants copy its result into their
 * own set of fields, so a search never overwrites the board's numbers. A completed bough is
 * reported as a history step, and VirtualTransfer changes only the search copy.
 */
#include "model/bough_core.h"

#include <algorithm>

#include "model/level_core.h"
#include "model/level_refs.h"
#include "model/move_rule.h"

namespace model {
namespace {

struct Snapshot {
    int topBirdType = -1;
    int numBirdInTop = 0;
    int endIndex = -1;
    int numEmptySlot = 4;
};

// Skips empty perches from the top down, then counts equal codes below the first bird. A row of 7,
// 5, 5, empty gives type 5, run 2, endIndex 2 and one empty slot. A missing or empty row keeps the
// defaults.
Snapshot ReadTopRun(const LevelRefs::Row* row) {
    Snapshot snap;
    if (row == nullptr) return snap;
    int k = LevelRefs::kPerches - 1;
    while (k >= 0 && (*row)[static_cast<std::size_t>(k)] == LevelRefs::kEmptyPerch) --k;
    if (k < 0) return snap;
    snap.topBirdType = (*row)[static_cast<std::size_t>(k)];
    snap.numBirdInTop = 1;
    snap.endIndex = k;
    snap.numEmptySlot = LevelRefs::kPerches - 1 - k;
    for (int m = k - 1; m >= 0 && (*row)[static_cast<std::size_t>(m)] == snap.topBirdType; --m) {
        ++snap.numBirdInTop;
    }
    return snap;
}

}  // namespace

// Looking at the last perch is enough because birds fill a row from index 0 without gaps.
bool BoughCore::isFull() const {
    const auto* row = LevelRefs::MapRow(boughID);
    return row != nullptr && (*row)[3] != LevelRefs::kEmptyPerch;
}

bool BoughCore::isEmpty() const {
    const auto* row = LevelRefs::MapRow(boughID);
    return row == nullptr || (*row)[0] == LevelRefs::kEmptyPerch;
}

bool BoughCore::isFullClone() const {
    const auto* row = LevelRefs::CloneRow(boughID);
    return row != nullptr && (*row)[3] != LevelRefs::kEmptyPerch;
}

bool BoughCore::isEmptyClone() const {
    const auto* row = LevelRefs::CloneRow(boughID);
    return row == nullptr || (*row)[0] == LevelRefs::kEmptyPerch;
}

void BoughCore::GetTopBird() {
    const Snapshot snap = ReadTopRun(LevelRefs::MapRow(boughID));
    topBirdType = snap.topBirdType;
    numBirdInTop = snap.numBirdInTop;
    endIndex = snap.endIndex;
    numEmptySlot = snap.numEmptySlot;
}

void BoughCore::GetTopBirdClone() {
    const Snapshot snap = ReadTopRun(LevelRefs::CloneRow(boughID));
    topBirdTypeClone = snap.topBirdType;
    numBirdInTopClone = snap.numBirdInTop;
    endIndexClone = snap.endIndex;
    numEmptySlotClone = snap.numEmptySlot;
}

void BoughCore::ResetDetails() {
    topBirdType = -1;
    numBirdInTop = 0;
    endIndex = -1;
    numEmptySlot = 4;
}

void BoughCore::ResetDetailsClone() {
    topBirdTypeClone = -1;
    numBirdInTopClone = 0;
    endIndexClone = -1;
    numEmptySlotClone = 4;
}

bool BoughCore::CheckBoughCompleted() {
    if (!isFull()) return false;
    // isFull has already ruled out a missing row, so the dereference holds.
    const auto& row = *LevelRefs::MapRow(boughID);
    if (row[1] != row[0] || row[2] != row[0] || row[3] != row[0]) return false;
    AddStepEmpty(row[0]);
    return true;
}

// UndoCompletion reads the bird code back from this marker to refill the boughs.
void BoughCore::AddStepEmpty(int birdType) {
    if (loadLevel != nullptr) loadLevel->AddStep(MoveStep::CompletionMarker(birdType, this));
}

void BoughCore::VirtualTransfer(BoughCore& other) {
    LevelRefs::TransferClone(*this, other, BirdsToMove(*this, other));
}

}  // namespace model
