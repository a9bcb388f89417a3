#pragma once
// The board's class-wide state, as a fresh process has it: each binary run
// starts from it, and so must each run in a test process (the headless tests
// and the monkey soak's episodes).

#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"

namespace app::testing {

inline void ResetClassWide() {
    play::LoadLevel::instance = nullptr;
    play::GameManager::instance = nullptr;
    play::BoughController::currentDesBough.reset();
    play::BirdController::numBirdFlying = 0;
    model::LevelRefs::Reset();
}

}  // namespace app::testing
