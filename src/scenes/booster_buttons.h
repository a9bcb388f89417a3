#pragma once
// First versions of the undo, hint and extra-bough presses. The saved counters
// pay for undo and hint; levels 3 (undo), 4 (extra bough) and 5 (hint) are free
// lessons, and the ad-free build makes all three free. An empty counter, or an
// extra bough outside its lesson, asks the advert controller for a rewarded
// video; the refill or the bough comes only if the video's reward arrives.
// The hint's move is the move scan's, or with "Show me the way" on, the
// first move of a shortest win (play::HintGuide); the counter, the videos and
// the events are the same either way.

namespace engine {
class PreferenceStore;
}

namespace play {
class LoadLevel;
}

namespace scenes {

class BoosterButtons {
public:
    static constexpr int kRefill = 3;

    static void OnClickUndo(play::LoadLevel& level, engine::PreferenceStore& prefs);
    static void OnClickHint(play::LoadLevel& level, engine::PreferenceStore& prefs);
    static void OnClickAddBough(play::LoadLevel& level);
    // Shows the next slot for the rest of the level (at most one per level).
    static void AddBough(play::LoadLevel& level);
    static void AddUndo(play::LoadLevel& level, engine::PreferenceStore& prefs);
    static void AddHint(play::LoadLevel& level, engine::PreferenceStore& prefs);
};

}  // namespace scenes
