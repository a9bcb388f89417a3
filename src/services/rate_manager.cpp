/*
 * Keeps the manager that woke last in `rate` and runs a review in two steps: request a flow, then
 * launch it with the returned info.
 */
#include "services/rate_manager.h"

#include "engine/handle.h"
#include "engine/log.h"
#include "services/review_service.h"

namespace services {

void RateManager::Awake() {
    rate = this;
}

void RateManager::OnDestroy() {
    if (rate == this) rate = nullptr;
}

// A failed request shows nothing.
void RateManager::RequestReviews() {
    if (review == nullptr) {
        engine::Log::Info("review: no review service in this build");
        return;
    }
    ReviewService* service = review;
    const engine::Handle<RateManager> self = this;
    service->RequestReviewFlow([self, service](int error, const ReviewInfo& info) {
        // By the time of the answer this manager may be gone or bound to another service; either
        // stops the launch.
        if (!self || error != 0 || self->review != service) return;
        service->LaunchReviewFlow(info);
    });
}

}  // namespace services
