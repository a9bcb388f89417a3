#pragma once
// The booster presses and what they cost, in one place: undo, hint and extra
// bough. The saved counters pay for undo and hint; each is free on the level
// that introduces it (lessons.h), and the ad-free build makes all three free. An empty counter, or
// an extra bough outside its lesson, asks the level's rewarded videos (LoadLevel::videos) for one;
// the refill or the bough comes only if the video's reward arrives, through AddUndo, AddHint and
// AddBough. The hint's move is the move scan's, or with "Show me the way" on, the first move of a
// shortest win (HintGuide); the counter, the videos and the events are the same either way.

#include "state/preference_keys.h"

namespace engine {
class PreferenceStore;
}

namespace play {

class LoadLevel;

class BoosterButtons {
public:
    static constexpr int kRefill = state::kBoosterStock;

    static void OnClickUndo(LoadLevel& level, engine::PreferenceStore& prefs);
    static void OnClickHint(LoadLevel& level, engine::PreferenceStore& prefs);
    static void OnClickAddBough(LoadLevel& level);
    // Shows the next slot for the rest of the level (at most one per level).
    static void AddBough(LoadLevel& level);
    static void AddUndo(LoadLevel& level, engine::PreferenceStore& prefs);
    static void AddHint(LoadLevel& level, engine::PreferenceStore& prefs);
};

}  // namespace play
