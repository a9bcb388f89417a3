#pragma once
// The review service of this build: a desktop has no in-app review sheet, so
// the flow opens the game's store page (from the scene settings) in the
// browser. With no page set the request answers with an error and nothing
// opens.

#include <string>

#include "engine/system_services.h"
#include "services/review_service.h"

namespace platform {

class StoreReview final : public services::ReviewService {
public:
    static constexpr int kNoStorePage = 1;

    StoreReview(engine::UrlOpener* opener, std::string storeUrl)
        : opener(opener), storeUrl(std::move(storeUrl)) {}

    void RequestReviewFlow(
        std::function<void(int error, const services::ReviewInfo& info)> done) override;
    void LaunchReviewFlow(const services::ReviewInfo& info) override;

private:
    engine::UrlOpener* opener;  // not owned
    std::string storeUrl;
};

}  // namespace platform
