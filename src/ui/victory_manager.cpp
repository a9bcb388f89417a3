/*
 * Shows the saved level and, on the next press, saves the one after it and reloads the playing
 * scene; the press counts from the number Start cached, so Start must have run first.
 */
#include "ui/victory_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "state/preferences.h"

namespace ui {

void VictoryManager::Start() {
    currentLevel = prefs != nullptr ? state::Read(*prefs, state::Keys::currentLevel)
                                    : state::Keys::currentLevel.defaultValue;
    if (level != nullptr) level->text = "LEVEL " + std::to_string(currentLevel);
}

void VictoryManager::OnClickButtonNext() {
    if (prefs != nullptr) {
        // A second press writes the same value, as currentLevel itself stays put: a shown 4 saves
        // 5 both times.
        state::Write(*prefs, state::Keys::currentLevel, currentLevel + 1);
    } else {
        engine::Log::Error("VictoryManager: no preference store; the next level is not saved");
    }
    world().scenes().LoadScene("GamePlay");
}

}  // namespace ui
