#pragma once
// Events of a local ad service on their way to the advert controller. A real
// network reports on the main thread some time after it is asked, never from
// inside the call that asked; so events wait here and are handed over between
// frames. An event finding no controller (the process-wide one is gone) is
// dropped.

#include <functional>
#include <vector>

namespace services {
class AppLovinInitializer;
}

namespace platform {

class AdEventQueue {
public:
    using Event = std::function<void(services::AppLovinInitializer&)>;

    void Post(Event event) { queued.push_back(std::move(event)); }
    // Events posted while delivering wait for the next delivery.
    void Deliver();
    bool empty() const { return queued.empty(); }

private:
    std::vector<Event> queued;
};

}  // namespace platform
