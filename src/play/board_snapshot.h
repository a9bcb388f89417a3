#pragma once
// The playing board as it stands, read-only, for the headless state dump: the
// level flow's level and counts, the board map, the moves played, the birds in
// flight and on their perches, the selection, the boughs awaiting birds or lit
// as a destination, the move a hint press would make now, the hand, and the
// parts of the booster buttons.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/level_refs.h"
#include "model/move_step.h"
#include "play/booster_parts.h"
#include "play/hint_guide.h"

namespace engine {
class GameObject;
}

namespace play {

class BoughController;

struct BoardSnapshot {
    int level = 0;
    std::string label;  // the level label's text; empty when it shows none
    model::LevelRefs::Board map;
    int numBough = 0;
    int numBoughToWin = 0;
    bool isAddBough = false;
    std::vector<model::MoveStep> steps;  // valid while the board's boughs are
    int numBirdFlying = 0;
    std::optional<int> selected;  // the bough picked up
    std::vector<int> awaiting;    // boughs birds are flying to
    // By boughID as the map: the bird code on each perch (-1 none), or
    // nothing for a row with no bough object.
    std::vector<std::optional<model::LevelRefs::Row>> birds;
    std::vector<int> lit;  // boughs showing the destination's look
    // The bough objects by boughID as the map; nullptr for a row with none.
    std::vector<const BoughController*> boughs;
    std::optional<HintGuide::Plan> hintPlan;
    const engine::GameObject* hand = nullptr;
    BoosterParts undo;
    BoosterParts hint;
    BoosterParts addBough;
};

// Nothing while no level flow exists (before the playing scene, or between
// its scenes).
std::optional<BoardSnapshot> SnapshotBoard();

}  // namespace play
