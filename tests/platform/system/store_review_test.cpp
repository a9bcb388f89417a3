/*
 * Runs a review request and launch against a recording opener: with a page address the launch
 * opens it once, and with an empty address the request reports kNoStorePage and the launch opens
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/system/store_review.h"

namespace platform {
namespace {

TEST(StoreReview, TheFlowOpensTheStorePageAndWithoutOneNothingOpens) {
    engine::RecordingUrlOpener opener;
    opener.succeed = true;
    StoreReview review(&opener, "https://plumora.example/store");
    // Starts at -1 so that a callback which has not run fails the zero check.
    int error = -1;
    services::ReviewInfo info;
    review.RequestReviewFlow([&](int e, const services::ReviewInfo& i) {
        error = e;
        info = i;
    });
    ASSERT_EQ(error, 0);
    review.LaunchReviewFlow(info);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://plumora.example/store"});

    StoreReview none(&opener, "");
    none.RequestReviewFlow([&](int e, const services::ReviewInfo&) { error = e; });
    EXPECT_EQ(error, StoreReview::kNoStorePage);
    none.LaunchReviewFlow({});
    EXPECT_EQ(opener.opened.size(), 1u);
}

}  // namespace
}  // namespace platform
