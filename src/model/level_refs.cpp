/*
 * Builds the board from a level's records and moves bird codes between its rows. InitMap has to
 * run first: without rows RowOf finds nothing and the transfers change no board. Real moves write
 * to map, while CheckMoveAvaiable copies map into cloneMap before it tries its candidates.
 * WriteRun serves both boards; it takes positions and code from the bough snapshots and leaves
 * those snapshots as they were.
 */
#include "model/level_refs.h"

#include <algorithm>

#include "model/bough_core.h"
#include "model/move_scan.h"

namespace model {
namespace {

LevelRefs::Row* RowOf(LevelRefs::Board& board, int boughID) {
    if (boughID < 0 || static_cast<std::size_t>(boughID) >= board.size()) return nullptr;
    return &board[static_cast<std::size_t>(boughID)];
}

bool IsPerch(int index) {
    return index >= 0 && index < LevelRefs::kPerches;
}

std::string BoardToString(const LevelRefs::Board& board) {
    std::string text;
    for (std::size_t r = 0; r < board.size(); ++r) {
        text += '[';
        for (int p = 0; p < LevelRefs::kPerches; ++p) {
            if (p > 0) text += ", ";
            text += std::to_string(board[r][static_cast<std::size_t>(p)]);
        }
        text += r + 1 == board.size() ? "]" : "], ";
    }
    return text;
}

}  // namespace

void LevelRefs::Reset() {
    map.clear();
    cloneMap.reset();
    stepClone.reset();
}

void LevelRefs::InitMap(const LevelData& levelData) {
    Board board(levelData.map.size() + 1);
    for (std::size_t r = 0; r < board.size(); ++r) {
        board[r].fill(kEmptyPerch);
        if (r == levelData.map.size()) break;  // the spare row stays empty
        const auto& values = levelData.map[r].values;
        // Codes past the fourth are dropped, and a shorter list leaves -1 above it: values 2, 5
        // give the row 2, 5, -1, -1.
        const std::size_t taken = std::min<std::size_t>(values.size(), kPerches);
        std::copy_n(values.begin(), taken, board[r].begin());
    }
    map = std::move(board);
}

std::string LevelRefs::ToString() {
    return BoardToString(map);
}

std::string LevelRefs::cloneMapToString() {
    return cloneMap ? BoardToString(*cloneMap) : "";
}

void LevelRefs::WriteRun(Board& board, const BoughCore& srcBough, const BoughCore& desBough,
                         int quantity) {
    Row* src = RowOf(board, srcBough.boughID);
    Row* des = RowOf(board, desBough.boughID);
    if (src == nullptr || des == nullptr) return;
    for (int i = 0; i < quantity; ++i) {
        // The source empties from its top down while the target fills upwards. With source
        // endIndex 2, target endIndex 0 and quantity 2, target perches 1 and 2 are written and
        // source perches 2 and 1 emptied.
        const int to = desBough.endIndex + 1 + i;
        const int from = srcBough.endIndex - i;
        if (!IsPerch(to) || !IsPerch(from)) break;
        (*des)[static_cast<std::size_t>(to)] = srcBough.topBirdType;
        (*src)[static_cast<std::size_t>(from)] = kEmptyPerch;
    }
}

void LevelRefs::Transfer(const BoughCore& srcBough, const BoughCore& desBough, int quantity) {
    WriteRun(map, srcBough, desBough, quantity);
}

void LevelRefs::Transfer(const BoughCore& desBough, int birdType, int quantity) {
    Row* des = RowOf(map, desBough.boughID);
    if (des == nullptr) return;
    for (int i = 0; i < quantity; ++i) {
        const int to = desBough.endIndex + 1 + i;
        if (!IsPerch(to)) break;
        (*des)[static_cast<std::size_t>(to)] = birdType;
    }
}

void LevelRefs::TransferClone(BoughCore& srcBough, BoughCore& desBough, int quantity) {
    stepClone = MoveStep(&srcBough, &desBough, quantity);
    if (cloneMap) WriteRun(*cloneMap, srcBough, desBough, quantity);
}

void LevelRefs::FreeBough(int boughID) {
    if (Row* row = RowOf(map, boughID)) row->fill(kEmptyPerch);
}

bool LevelRefs::CheckMoveAvaiable(const std::vector<MoveStep>& step,
                                  std::span<BoughCore* const> boughsInPlay) {
    cloneMap = map;  // rows are arrays, so the copy shares nothing
    // k is how many moves the scan must still count, and it drops for a skipped candidate too.
    // With two candidates the first needs a count of 2 and the second a count of 1; a single
    // candidate needs 1.
    int k = static_cast<int>(step.size()) + 1;
    for (const MoveStep& candidate : step) {
        --k;
        if (!candidate.IsMove()) continue;
        candidate.SrcBough()->VirtualTransfer(*candidate.DesBough());
        if (MoveScan::Count(boughsInPlay) >= k) return true;
    }
    return false;
}

// The pointer leads into map's own storage, so fetch it again after InitMap or Reset.
LevelRefs::Row* LevelRefs::MapRow(int boughID) {
    return RowOf(map, boughID);
}

LevelRefs::Row* LevelRefs::CloneRow(int boughID) {
    return cloneMap ? RowOf(*cloneMap, boughID) : nullptr;
}

}  // namespace model
