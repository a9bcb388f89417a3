#pragma once
// The board map of the level being played and its search copy. Class-wide by
// design: every bough and the level flow read the same board, and no instance
// of LevelRefs is ever made.
//
// Row r is bough r (boughID); perch 0 is the bottom and -1 an empty perch.
// The map has one spare row after the level's boughs, for the extra bough.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/level_manager.h"
#include "model/move_step.h"

namespace model {

class BoughCore;

class LevelRefs {
public:
    static constexpr int kPerches = 4;
    static constexpr int kEmptyPerch = -1;
    using Row = std::array<int, kPerches>;
    using Board = std::vector<Row>;

    LevelRefs() = delete;

    static inline Board map;
    // Absent until the first dead-end lookahead makes it.
    static inline std::optional<Board> cloneMap;
    // The move last applied to the search copy; absent until then.
    static inline std::optional<MoveStep> stepClone;

    // Back to the state of a fresh process (tests).
    static void Reset();

    static void InitMap(const LevelData& levelData);
    // "[0, 0, 1, -1], [1, 1, -1, -1], [-1, -1, -1, -1]"; empty text for no rows.
    static std::string ToString();
    static std::string cloneMapToString();

    // Move `quantity` birds of srcBough's top code onto desBough, at the
    // perches given by the two boughs' snapshots, which must be fresh. Perches
    // outside the row are never written: the move stops at the first bird that
    // has no perch to leave or none to land on, so no bird is lost or doubled.
    static void Transfer(const BoughCore& srcBough, const BoughCore& desBough, int quantity);
    // Put `quantity` birds of one code on desBough above its snapshot's endIndex.
    static void Transfer(const BoughCore& desBough, int birdType, int quantity);
    // The bough-to-bough Transfer on the search copy, with the positions and
    // the code of the board-map snapshots; always records the last search move.
    static void TransferClone(BoughCore& srcBough, BoughCore& desBough, int quantity);
    static void FreeBough(int boughID);

    // One-move lookahead over one or two candidates of the move scan, on a
    // fresh search copy. `boughsInPlay` (indexed by boughID) is what the
    // count scan runs over after each candidate.
    static bool CheckMoveAvaiable(const std::vector<MoveStep>& step,
                                  std::span<BoughCore* const> boughsInPlay);

    // The row of a bough, or nullptr when the board has no such row.
    static Row* MapRow(int boughID);
    static Row* CloneRow(int boughID);

private:
    static void WriteRun(Board& board, const BoughCore& srcBough, const BoughCore& desBough,
                         int quantity);
};

}  // namespace model
