#pragma once
// Analytics events. There is no analytics service on this machine, so the
// events go to the diagnostic log and are kept, in order, for the headless
// state dump; nothing is sent anywhere. Lives on the process-wide services
// object; the first one is `instance`, a later duplicate destroys its object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "play/analytics_port.h"

namespace services {

class LogEventManager : public engine::Component, public play::AnalyticsPort {
public:
    static inline LogEventManager* instance = nullptr;

    void TrackEvent(std::string_view eventName) override;

    // Every event tracked since the process started, oldest first.
    const std::vector<std::string>& trackedEvents() const { return events; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::string> events;
};

}  // namespace services
