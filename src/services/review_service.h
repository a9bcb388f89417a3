#pragma once
// The in-store review service RateManager asks for its review sheet: request
// a review flow, then launch it with what the request returned. Answers come
// back on the main thread.

#include <functional>
#include <string>

namespace services {

struct ReviewInfo {
    std::string storeUrl;  // the page the flow opens
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    // `error` is 0 when `info` can be launched.
    virtual void RequestReviewFlow(std::function<void(int error, const ReviewInfo& info)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace services
