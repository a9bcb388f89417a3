#pragma once
// The real playing scene, built from the shipped assets on the fixed 60 Hz
// clock with an in-memory store, headless. Resets every class-wide instance and
// the board map around each test.

#include <gtest/gtest.h>

#include <string>

#include "engine/frame_clock.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "support/class_wide_state.h"

namespace engine {
class GameObject;
}

namespace play {
class BoughController;
class LoadLevel;
}  // namespace play

namespace scenes::testing {

// The number of the first shipped level with that many boughs; -1 when none.
int FirstLevelWithBoughs(std::size_t boughs);

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { test_support::ResetGame(); }
    void TearDown() override;

    // Registers the scenes and loads `scene` at once (outside a frame), on a
    // screen of `size`, with the saved level `level`; then runs one frame.
    void Load(const std::string& scene, engine::ScreenSize size, int level);
    void RunFrames(int n);
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Until no bird flies and no task runs (at most `limit` seconds).
    void RunUntilIdle(double limit = 6.0);
    void TapWorld(engine::Vector2 worldPoint);
    void TapBough(int boughID);

    play::LoadLevel& Level() const;
    play::BoughController* Bough(int boughID) const;
    engine::GameObject* SlotRoot(int boughID) const;

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::FixedStepClock clock{60};
    engine::MemoryPreferenceStore prefs;
};

}  // namespace scenes::testing
