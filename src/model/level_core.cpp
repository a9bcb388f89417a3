/*
 * Loads a level into the board map and answers the questions a move raises: which boughs take
 * part, how many birds would go, and whether the move merely reverses the previous one. The counts
 * rest on the boughs' snapshots, so those must be fresh before a call.
 */
#include "model/level_core.h"

#include <algorithm>

#include "model/bough_core.h"
#include "model/level_refs.h"
#include "model/move_rule.h"

namespace model {

BoughCore* LevelCore::Bough(int boughID) const {
    if (boughID < 0 || static_cast<std::size_t>(boughID) >= boughs.size()) return nullptr;
    return boughs[static_cast<std::size_t>(boughID)];
}

std::span<BoughCore* const> LevelCore::BoughsInPlay() const {
    // A negative numBough becomes 0 before the cast, which would otherwise turn it into a huge
    // size. With numBough 5 and only 4 boughs set, the span holds 4.
    const std::size_t inPlay = std::min({static_cast<std::size_t>(std::max(numBough, 0)),
                                         boughs.size(), static_cast<std::size_t>(kMaxBoughs)});
    return {boughs.data(), inPlay};
}

void LevelCore::getLevelData(int levelID) {
    std::optional<LevelManager> parsed = ParseLevelNumbers(levelSources, levelID);
    if (!parsed) return;  // the start-up validation refuses such documents
    levelManager = std::move(*parsed);
    const auto& levels = levelManager.levels;
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [levelID](const LevelData& l) { return l.no == levelID; });
    if (found == levels.end()) return;
    levelData = *found;
    LevelRefs::InitMap(levelData);
    // Each completion takes four birds, so 24 birds make 6 boughs to win.
    numBoughToWin = CountBirds(levelData) / LevelRefs::kPerches;
}

// A run of 3 facing 2 free perches moves 2; bird types are not compared here.
int LevelCore::CheckNumBirdToTransfer(const BoughCore& src, const BoughCore& des) const {
    return std::min(src.numBirdInTop, des.numEmptySlot);
}

int LevelCore::CheckNumBirdToTransferClone(const BoughCore& src, const BoughCore& des) const {
    return std::min(src.numBirdInTopClone, des.numEmptySlotClone);
}

bool LevelCore::CheckDuplicateMove(const BoughCore& src, const BoughCore& des) const {
    // The empty check must come first, since back() needs an entry.
    return !steps.empty() && IsReverseOf(steps.back(), src, des, CheckNumBirdToTransfer(src, des));
}

bool LevelCore::CheckDuplicateMoveClone(const BoughCore& src, const BoughCore& des) const {
    return LevelRefs::stepClone &&
           IsReverseOf(*LevelRefs::stepClone, src, des, CheckNumBirdToTransferClone(src, des));
}

}  // namespace model
