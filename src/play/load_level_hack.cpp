// LoadLevel: the developer level field's jump to another level's board.

#include <string>

#include "engine/log.h"
#include "play/load_level.h"
#include "play/screens_port.h"

namespace play {

namespace {

// The whole number the text spells, or -1 (not a number, or too long to be a level).
int WholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return -1;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// The board of level N as a fresh start, labelled N; the level being played,
// its saved number and its boosters stay as they were. A number the document
// has no record for changes nothing: it would label one level and show another.
void LoadLevel::HackLevel(std::string_view text) {
    if (text.empty()) return;
    const int levelID = WholeNumber(text);
    if (levelID < 0) {
        engine::Log::Info("LoadLevel: the developer field holds no level number");
        return;
    }
    bool known = false;
    for (const auto& level : levelManager.levels) known = known || level.no == levelID;
    if (!known) {
        if (ScreensPort* screens = Screens()) {
            screens->ShowNoMoreMove("No level " + std::to_string(levelID));
        }
        return;
    }
    DestroyAllBird();
    // A lesson played again ends here: the level being played is the player's own.
    if (lessonReplay != 0) {
        lessonReplay = 0;
        currentLevel = LessonReturnLevel();
    }
    LoadLevelData(levelID, false);
}

}  // namespace play
