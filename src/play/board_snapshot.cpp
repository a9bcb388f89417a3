#include "play/board_snapshot.h"

#include "engine/game_object.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/load_level.h"
#include "play/view_calls.h"

namespace play {

std::optional<BoardSnapshot> SnapshotBoard() {
    LoadLevel* flow = LoadLevel::instance;
    if (flow == nullptr) return std::nullopt;
    BoardSnapshot s;
    s.level = flow->currentLevel;
    s.label = std::string(view::GetText(flow->levelLabel));
    s.map = model::LevelRefs::map;
    s.numBough = flow->numBough;
    s.numBoughToWin = flow->numBoughToWin;
    s.isAddBough = flow->isAddBough;
    s.steps = flow->Steps();
    s.numBirdFlying = BirdController::numBirdFlying;
    for (const BoughController* b : flow->listBough) {
        if (b != nullptr && b->isSelected) {
            s.selected = b->boughID;
            break;
        }
    }
    if (BoughController::currentDesBough) {
        for (const BoughController* b : *BoughController::currentDesBough) {
            if (b != nullptr) s.awaiting.push_back(b->boughID);
        }
    }
    for (std::size_t id = 0; id < s.map.size(); ++id) {
        const BoughController* bough = flow->BoughByID(static_cast<int>(id));
        s.boughs.push_back(bough);
        if (bough == nullptr) {
            s.birds.emplace_back();
            continue;
        }
        model::LevelRefs::Row row{};
        for (int perch = 0; perch < model::LevelRefs::kPerches; ++perch) {
            const BirdController* bird = bough->BirdOn(perch);
            row[static_cast<std::size_t>(perch)] = bird != nullptr ? bird->GetBirdType() : -1;
        }
        s.birds.emplace_back(row);
        if (bough->VisualOverrideOn()) s.lit.push_back(static_cast<int>(id));
    }
    // The move a hint press would make now, as the hint itself would choose it.
    if (auto* guide = flow->gameObject().GetComponent<HintGuide>()) s.hintPlan = guide->HintPlan();
    s.hand = flow->Hand();
    s.undo = flow->undoButton;
    s.hint = flow->hintButton;
    s.addBough = flow->addBoughButton;
    return s;
}

}  // namespace play
