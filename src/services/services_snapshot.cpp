#include "services/services_snapshot.h"

#include "services/app_lovin_initializer.h"
#include "services/audio_manager.h"

namespace services {

ServicesSnapshot SnapshotServices() {
    ServicesSnapshot s;
    if (const AppLovinInitializer* ads = AppLovinInitializer::instance) {
        s.ads = AdsSnapshot{ads->mediation, ads->isIntersShowing, ads->isRewardShowing,
                            ads->isOpenAdsShowing, ads->isBannerShowing};
    }
    if (const LogEventManager* analytics = LogEventManager::instance)
        s.events = &analytics->trackedRecords();
    if (AudioManager* audio = AudioManager::instance) {
        s.music = audio->isPlaying("background");
        s.sounds = &audio->playedClips();
    }
    return s;
}

}  // namespace services
