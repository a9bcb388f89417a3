/*
 * Writes each tracked event to the log and to two in-memory records, then queues it or sends it to
 * the analytics service. While the hold is on events only queue, so a hold has to be followed by
 * ReleaseHeld, which sends them in the order they came.
 */
#include "services/log_event_manager.h"

#include <sstream>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace services {

void LogEventManager::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void LogEventManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LogEventManager::TrackEvent(std::string_view eventName) {
    TrackEvent(std::string(eventName), {});
}

void LogEventManager::TrackEvent(const std::string& eventName, const EventParameters& parameters,
                                 bool needsPlatform) {
    engine::Log::Info("analytics event " + Describe(eventName, parameters));
    // Recording comes before the hold is looked at, so an event that is later dropped still shows
    // in the records.
    names.push_back(eventName);
    records.push_back({eventName, parameters});
    if (holding) {
        held.push_back({{eventName, parameters}, needsPlatform});
        return;
    }
    Send(records.back());
}

void LogEventManager::ReleaseHeld(bool platformAvailable) {
    holding = false;
    std::vector<Held> waiting;
    // Emptying held before sending means the loop walks a list no other call can change, and a
    // second release finds nothing to send twice.
    waiting.swap(held);
    std::size_t dropped = 0;
    for (const Held& h : waiting) {
        // If the check failed with one plain and one platform-only event waiting, the plain one is
        // still sent and dropped ends at 1.
        if (h.needsPlatform && !platformAvailable) {
            ++dropped;
            continue;
        }
        Send(h.event);
    }
    if (dropped > 0) {
        engine::Log::Warning("analytics: " + std::to_string(dropped) +
                             " revenue event(s) not sent: the platform is unavailable");
    }
}

void LogEventManager::Send(const TrackedEvent& event) {
    if (analytics != nullptr) analytics->LogEvent(event.name, event.parameters);
}

std::string LogEventManager::Describe(const std::string& name, const EventParameters& parameters) {
    if (parameters.empty()) return name;
    std::ostringstream out;
    out << name << " {";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out << ", ";
        out << parameters[i].name << ": ";
        if (const auto* s = std::get_if<std::string>(&parameters[i].value)) {
            out << *s;
        } else {
            // std::get throws if the value is not a double, so a further parameter type would need
            // its own branch. The stream's default precision is six digits: 1234567 is logged as
            // 1.23457e+06.
            out << std::get<double>(parameters[i].value);
        }
    }
    out << "}";
    return out.str();
}

}  // namespace services
