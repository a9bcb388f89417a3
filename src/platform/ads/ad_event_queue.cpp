#include "platform/ads/ad_event_queue.h"

#include "services/app_lovin_initializer.h"

namespace platform {

void AdEventQueue::Deliver() {
    std::vector<Event> now;
    now.swap(queued);
    for (const Event& event : now) {
        // Looked up per event: one of them may end the controller.
        if (services::AppLovinInitializer* controller = services::AppLovinInitializer::instance)
            event(*controller);
    }
}

}  // namespace platform
