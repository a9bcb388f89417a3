#pragma once
// The process-wide services as they stand, read-only, for the headless state
// dump: the advert controller's flags and the network it uses, every
// analytics event tracked, whether the music plays and every sound played.

#include <optional>
#include <string>
#include <vector>

#include "services/log_event_manager.h"

namespace services {

class AdMediation;

struct AdsSnapshot {
    const AdMediation* network = nullptr;  // the one it was given; nullptr: none
    // What the controller believes is on screen (its flags trail the network
    // by design).
    bool interstitial = false;
    bool rewarded = false;
    bool appOpen = false;
    bool banner = false;
};

struct ServicesSnapshot {
    std::optional<AdsSnapshot> ads;  // while the advert controller exists
    // Since the process started, oldest first; nullptr without the component.
    const std::vector<TrackedEvent>* events = nullptr;
    std::optional<bool> music;  // while the audio controller exists
    const std::vector<std::string>* sounds = nullptr;
};

ServicesSnapshot SnapshotServices();

}  // namespace services
