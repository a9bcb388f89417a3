#pragma once
// A level played through the game's own model: the board map of LevelRefs,
// one BoughCore per row (the spare row included) and a LevelCore that keeps
// the move history. Every move is checked with the model's rule before the
// model's Transfer makes it, and a completed bough is cleared as the game
// clears it.

#include <memory>
#include <string>
#include <vector>

#include "levels/core/level_document.h"
#include "model/bough_core.h"
#include "model/level_core.h"
#include "model/level_refs.h"

namespace levels::testing {

class ModelBoard {
public:
    explicit ModelBoard(const LevelRecord& level, bool extraBough = false);
    ~ModelBoard();

    // Empty text when the move is allowed, carries `count` birds and was
    // made; else what was wrong with it.
    std::string Play(const Move& move);
    bool IsWon() const;
    int BoughsToWin() const { return core.numBoughToWin; }
    model::LevelCore& Core() { return core; }
    model::BoughCore& Bough(int id) { return *boughs[static_cast<std::size_t>(id)]; }
    int BoughsInPlay() const { return core.numBough; }

private:
    model::LevelCore core;
    std::vector<std::unique_ptr<model::BoughCore>> boughs;
};

}  // namespace levels::testing
