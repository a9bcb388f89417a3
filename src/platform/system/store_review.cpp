/*
 * Passes the store page to the caller through done, called before RequestReviewFlow returns, and
 * opens it only when that info comes back to LaunchReviewFlow; a failed opening is just logged.
 */
#include "platform/system/store_review.h"

#include "engine/log.h"

namespace platform {

void StoreReview::RequestReviewFlow(
    std::function<void(int error, const services::ReviewInfo& info)> done) {
    if (!done) return;
    if (storeUrl.empty()) {
        done(kNoStorePage, {});
        return;
    }
    done(0, {storeUrl});
}

void StoreReview::LaunchReviewFlow(const services::ReviewInfo& info) {
    if (opener == nullptr || info.storeUrl.empty() || !opener->OpenURL(info.storeUrl)) {
        engine::Log::Warning("review: the store page could not be opened");
    }
}

}  // namespace platform
