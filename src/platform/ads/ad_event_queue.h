#pragma once
// Events of a local ad service on their way to the advert controller. A real
// network reports on the main thread some time after it is asked, never from
// inside the call that asked; so events wait here and are handed over between
// frames, to the listener the network was initialised with. Once that
// listener has gone (StopEvents), events are dropped.

#include <functional>
#include <vector>

#include "services/ad_mediation.h"

namespace platform {

class AdEventQueue {
public:
    using Event = std::function<void(services::AdMediationEvents&)>;

    void Listen(services::AdMediationEvents& events) { listener = &events; }
    void Forget(const services::AdMediationEvents& events) {
        if (listener == &events) listener = nullptr;
    }

    void Post(Event event) { queued.push_back(std::move(event)); }
    // Events posted while delivering wait for the next delivery.
    void Deliver();
    bool empty() const { return queued.empty(); }

private:
    std::vector<Event> queued;
    services::AdMediationEvents* listener = nullptr;
};

}  // namespace platform
