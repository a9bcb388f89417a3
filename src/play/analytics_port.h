#pragma once
// Analytics events (LogEventManager.TrackEvent). The process-wide analytics
// component implements it; without one, play::Analytics (collaborators.h)
// hands out a stand-in that logs each event and sends it nowhere.

#include <string_view>

namespace play {

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    virtual void TrackEvent(std::string_view name) = 0;
};

}  // namespace play
