#pragma once
// One line of scripted play's output: the state of the game as a JSON
// object, read from the subsystems' snapshots (play/board_snapshot.h,
// ui/screens_snapshot.h, economy/economy_snapshot.h,
// services/services_snapshot.h) and the run's own records. Every key is
// always present; a value whose owner does not exist (yet, or in this scene)
// is null. The lists of what happened since the previous dump (events,
// sounds, messages, vibrations, urls, revenue) are emptied by each dump.

#include <cstddef>

#include <nlohmann/json.hpp>

namespace services {
struct ServicesSnapshot;
}

namespace app {

class HeadlessHost;

class StateDump {
public:
    explicit StateDump(HeadlessHost& host) : host(host) {}

    nlohmann::json Take();

private:
    void Services(nlohmann::json& out, const services::ServicesSnapshot& snapshot);
    void Recorded(nlohmann::json& out);

    HeadlessHost& host;
    // How much of the game's own records earlier dumps have shown.
    std::size_t eventsShown = 0;
    std::size_t soundsShown = 0;
    std::size_t revenueShown = 0;
};

}  // namespace app
