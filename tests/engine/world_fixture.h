#pragma once
// A world on a fixed 60 Hz clock, and a shared event log that test components
// write their callbacks to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/world.h"

namespace engine::testing {

class WorldTest : public ::testing::Test {
protected:
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(clock.NextDeltaMicros());
    }
    std::int64_t frame() const { return world.time().frameCount(); }

    // Declared before the world: its teardown still writes callbacks here.
    std::vector<std::string> events;
    World world;
    FixedStepClock clock{60};
};

// Writes "<tag> <callback>" for each lifecycle callback.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>* log, std::string tag) : log(log), tag(std::move(tag)) {}

    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const std::string& what) { log->push_back(tag + " " + what); }

private:
    std::vector<std::string>* log;
    std::string tag;
};

}  // namespace engine::testing
