#include "platform/ads/ad_event_queue.h"

namespace platform {

void AdEventQueue::Deliver() {
    std::vector<Event> now;
    now.swap(queued);
    for (const Event& event : now) {
        // Looked at per event: one of them may end the listener.
        if (listener != nullptr) event(*listener);
    }
}

}  // namespace platform
