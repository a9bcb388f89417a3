#pragma once
// One line of scripted play's output: the state of the game as a JSON
// object, read from the subsystems' snapshots (play/board_snapshot.h,
// ui/screens_snapshot.h, economy/economy_snapshot.h,
// services/services_snapshot.h) and the run's own records. Every key is
// always present; a value whose owner does not exist (yet, or in this scene)
// is null. The lists of what happened since the previous dump (events,
// sounds, messages, vibrations, urls, revenue) are emptied by each dump.
// "boughRects" gives each shown bough's tap area in window pixels, keyed by
// its id, so a test can tap it with real pointer events.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math_types.h"

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine
namespace platform {
class HeadlessAdNetwork;
}
namespace services {
struct AdRevenueRecord;
struct ServicesSnapshot;
}  // namespace services

namespace app {

class HeadlessHost;

// What a dump reads besides the world. The headless host has all of it; the
// window (the browser page's plumoraDump) has the world, the store and the
// revenue, and records none of the system calls, so those lists stay empty.
class DumpSource {
public:
    virtual ~DumpSource() = default;
    virtual engine::World& world() = 0;
    virtual const engine::PreferenceStore& store() = 0;
    virtual std::optional<double> SecondsSinceStart() const = 0;
    virtual const std::vector<services::AdRevenueRecord>& revenue() = 0;
    // The scripted ad network where the run scripts its ads, else nullptr.
    virtual const platform::HeadlessAdNetwork* scriptedAds() { return nullptr; }
    // What the game showed or called since the last dump; reading empties them.
    virtual std::vector<std::string> TakeMessages() { return {}; }
    virtual std::vector<std::string> TakeUrls() { return {}; }
    virtual std::vector<int> TakeVibrations() { return {}; }
    // A point in the game's screen pixels as the window places it (window
    // pixels; CSS pixels in the browser). Headless, the two are the same.
    virtual engine::Vector2 ToWindow(engine::Vector2 screenPixels) const { return screenPixels; }
};

class StateDump {
public:
    explicit StateDump(HeadlessHost& host);
    explicit StateDump(DumpSource& source) : source(source) {}
    ~StateDump();

    nlohmann::json Take();

private:
    void Services(nlohmann::json& out, const services::ServicesSnapshot& snapshot);
    void Recorded(nlohmann::json& out);

    std::unique_ptr<DumpSource> owned;  // the headless host's, when made from one
    DumpSource& source;
    // How much of the game's own records earlier dumps have shown.
    std::size_t eventsShown = 0;
    std::size_t soundsShown = 0;
    std::size_t revenueShown = 0;
};

}  // namespace app
