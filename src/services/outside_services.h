#pragma once
// The outside services of one run, handed from the app to the scenes' services
// object. Any may be nullptr: that service is absent, and what would have
// gone to it is logged instead.

namespace services {

class AdMediation;
class AppOpenAdService;
class AnalyticsService;
class AttributionService;
class InstallationTokenService;
class ReviewService;

struct OutsideServices {
    AdMediation* mediation = nullptr;
    AppOpenAdService* appOpen = nullptr;
    AnalyticsService* analytics = nullptr;
    AttributionService* attribution = nullptr;
    InstallationTokenService* tokens = nullptr;
    ReviewService* review = nullptr;
};

}  // namespace services
