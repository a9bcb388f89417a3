#pragma once
// A world with one services object, on the fixed 60 Hz clock, and an in-memory
// store; class-wide instances are reset around each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "services/app_lovin_initializer.h"
#include "services/audio_manager.h"
#include "services/log_event_manager.h"
#include "services/wait_for_inters.h"
#include "support/class_wide_state.h"

namespace services::testing {

class RecordingLog final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view message) override {
        lines.push_back({level, std::string(message)});
    }
    bool Has(engine::LogLevel level, std::string_view text) const {
        for (const auto& [l, m] : lines) {
            // The text may stand anywhere in the message, but the level must be equal.
            if (l == level && m.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { test_support::ResetServices(); }
    void TearDown() override {
        world.reset();
        test_support::ResetServices();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(clock.NextDeltaMicros());
    }
    std::vector<std::string> Events() const {
        return LogEventManager::instance != nullptr ? LogEventManager::instance->trackedEvents()
                                                    : std::vector<std::string>{};
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::FixedStepClock clock{60};
    engine::MemoryPreferenceStore prefs;
    RecordingLog log;
    // Must be declared after log: members are destroyed in reverse order, so the redirection ends
    // while the sink still exists.
    engine::ScopedLogSink logScope{log};
};

}  // namespace services::testing
