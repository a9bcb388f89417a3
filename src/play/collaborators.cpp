#include "play/collaborators.h"

#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "play/ads_port.h"
#include "play/analytics_port.h"
#include "play/audio_port.h"
#include "play/screens_port.h"
#include "play/victory_roll_port.h"

namespace play {
namespace {

class NoAnalytics final : public AnalyticsPort {
public:
    void TrackEvent(std::string_view name) override {
        engine::Log::Info("analytics: no analytics for event " + std::string(name));
    }
};

}  // namespace

// The components implement these interfaces beside engine::Component, so the
// world's typed search finds them by cross-cast.
ScreensPort* FindScreens(engine::World& world) {
    return world.FindObjectOfType<ScreensPort>(true);
}
AudioPort* FindAudio(engine::World& world) {
    return world.FindObjectOfType<AudioPort>(true);
}
AdsPort* FindAds(engine::World& world) {
    return world.FindObjectOfType<AdsPort>(true);
}
AnalyticsPort& Analytics(engine::World& world) {
    static NoAnalytics none;
    AnalyticsPort* found = world.FindObjectOfType<AnalyticsPort>(true);
    return found != nullptr ? *found : none;
}
VictoryRollPort* FindVictoryRoll(engine::World& world) {
    return world.FindObjectOfType<VictoryRollPort>(true);
}

}  // namespace play
