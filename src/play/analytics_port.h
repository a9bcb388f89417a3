#pragma once
// Analytics events (LogEventManager.TrackEvent). The process-wide analytics
// component implements it; without one, events are dropped with a log line.

#include <string_view>

namespace play {

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;
    virtual void TrackEvent(std::string_view name) = 0;
};

}  // namespace play
