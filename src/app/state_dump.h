#pragma once
// One line of scripted play's output: the state of the game as a JSON
// object. Every key is always present; a value whose owner does not exist
// (yet, or in this scene) is null. The lists of what happened since the
// previous dump (events, sounds, messages, vibrations, urls, revenue) are
// emptied by each dump.

#include <cstddef>

#include <nlohmann/json.hpp>

namespace app {

class HeadlessHost;

class StateDump {
public:
    explicit StateDump(HeadlessHost& host) : host(host) {}

    nlohmann::json Take();

private:
    void Board(nlohmann::json& out) const;
    void Controls(nlohmann::json& out) const;
    void Saved(nlohmann::json& out) const;
    void Services(nlohmann::json& out);
    void Recorded(nlohmann::json& out);

    HeadlessHost& host;
    // How much of the game's own records earlier dumps have shown.
    std::size_t eventsShown = 0;
    std::size_t soundsShown = 0;
    std::size_t revenueShown = 0;
};

}  // namespace app
