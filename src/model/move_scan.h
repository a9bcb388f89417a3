#pragma once
// The fixed scan over all pairs of boughs in play, in its three modes:
//   Collect (board map)   - up to three candidates for the dead-end check
//   Count (search copy)   - 0, 1 or 2 (two or more) moves for the lookahead
//   FindPlay (board map)  - the first candidate, the move the hint plays
// All three visit the pairs in the same order (ScanOrder) and judge each pair
// by the same rule; a pair that proposes exactly the reverse of the last move
// gives nothing and skips the rest of its group. After the pairs, the
// empty-bough rule: an empty bough while another holds birds means a move.
//
// `boughs` is indexed by boughID (boughs 0 .. size-1 are in play); a missing
// (null) bough is left out of every pair and of the empty-bough rule.

#include <optional>
#include <span>
#include <vector>

#include "model/move_step.h"

namespace model {

class BoughCore;

struct ScanPair {
    int a;  // the lower identifier
    int b;
    int group;  // a duplicate skips the remaining pairs of the same group
};

// The pairs for 0 to 12 boughs; more than 12 scan as 12.
std::span<const ScanPair> ScanOrder(int numBough);

struct CollectResult {
    // True when a third candidate was found or the empty-bough rule applies;
    // `candidates` is then not to be judged further.
    bool moveExists = false;
    std::vector<MoveStep> candidates;  // count 0 each
};

class MoveScan {
public:
    MoveScan() = delete;

    // `lastMove` is the last entry of the move history, or null when empty.
    static CollectResult Collect(std::span<BoughCore* const> boughs, const MoveStep* lastMove);
    // Reads the search copy and tests duplicates against LevelRefs::stepClone.
    static int Count(std::span<BoughCore* const> boughs);
    // The move (source, destination) the hint plays, with fresh board-map
    // snapshots of both, or nothing.
    static std::optional<MoveStep> FindPlay(std::span<BoughCore* const> boughs,
                                            const MoveStep* lastMove);
};

}  // namespace model
