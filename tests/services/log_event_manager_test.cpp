// Analytics events are logged and kept in the order they came.

#include "engine/game_object.h"
#include "services_fixture.h"

namespace services::testing {
namespace {

using LogEventManagerTest = ServicesTest;

// The events are sent after the inner block has closed the build scope. The log is searched for
// the text, while the kept list must match exactly, order included.
TEST_F(LogEventManagerTest, EventsAreKeptInOrderAndLogged) {
    {
        engine::BuildScope scope(*world);
        world->CreateObject("Services")->AddComponent<LogEventManager>();
    }
    LogEventManager::instance->TrackEvent("PLAY_LEVEL_007");
    LogEventManager::instance->TrackEvent("BTN_RESET");
    EXPECT_EQ(Events(), (std::vector<std::string>{"PLAY_LEVEL_007", "BTN_RESET"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "PLAY_LEVEL_007"));
}

// Both managers are built in one scope, so they meet before any frame has run. After one frame the
// copy can no longer be found in the world, and the whole list is compared to prove that just the
// first is left.
TEST_F(LogEventManagerTest, TheFirstManagerStaysWhenACopyArrives) {
    LogEventManager* first = nullptr;
    {
        engine::BuildScope scope(*world);
        first = world->CreateObject("Services")->AddComponent<LogEventManager>();
        world->CreateObject("Services")->AddComponent<LogEventManager>();
    }
    RunFrames(1);
    std::vector<LogEventManager*> all;
    world->FindObjectsOfType(all);
    EXPECT_EQ(all, std::vector<LogEventManager*>{first});
    EXPECT_EQ(LogEventManager::instance, first);
}

}  // namespace
}  // namespace services::testing
