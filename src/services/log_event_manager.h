#pragma once
// Analytics events: each one goes to the analytics service (when one is bound)
// with its parameters, to the diagnostic log, and into the run's record for
// the headless state dump. Until the analytics platform's start-up check has
// answered, events wait here in the order they were tracked; those that need
// the platform (the revenue event) are dropped if the check fails. Lives on
// the process-wide services object; the first one is `instance`, a later
// duplicate destroys its object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "play/analytics_port.h"
#include "services/analytics_service.h"

namespace services {

struct TrackedEvent {
    std::string name;
    EventParameters parameters;
};

class LogEventManager : public engine::Component, public play::AnalyticsPort {
public:
    static inline LogEventManager* instance = nullptr;

    AnalyticsService* analytics = nullptr;  // not owned; nullptr: the log only

    void TrackEvent(std::string_view eventName) override;
    // needsPlatform: send only once the platform's check has said it is available.
    void TrackEvent(const std::string& eventName, const EventParameters& parameters,
                    bool needsPlatform = false);

    // Start-up check pending: hold events. Its answer releases them in order.
    void HoldUntilChecked() { holding = true; }
    void ReleaseHeld(bool platformAvailable);

    // Every event tracked since the process started, oldest first.
    const std::vector<std::string>& trackedEvents() const { return names; }
    const std::vector<TrackedEvent>& trackedRecords() const { return records; }

    // "name" or "name {a: 1, b: x}" for the log.
    static std::string Describe(const std::string& name, const EventParameters& parameters);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Held {
        TrackedEvent event;
        bool needsPlatform = false;
    };
    void Send(const TrackedEvent& event);

    std::vector<std::string> names;
    std::vector<TrackedEvent> records;
    std::vector<Held> held;
    bool holding = false;
};

}  // namespace services
