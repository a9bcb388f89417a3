#pragma once
// The store's in-app review sheet. The review service is outside the game
// (review_service.h); RateManager only asks it for a review flow and launches
// the flow when the request succeeds. No game flow calls RequestReviews.

#include "engine/component.h"

namespace services {

class ReviewService;

class RateManager : public engine::Component {
public:
    static inline RateManager* rate = nullptr;

    ReviewService* review = nullptr;  // not owned; without one nothing is asked

    void RequestReviews();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace services
