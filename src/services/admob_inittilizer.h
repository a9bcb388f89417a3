#pragma once
// The app-open ad controller: it starts the app-open service, keeps one ad
// loaded, shows it when the advert controller's checks ask, reloads after each
// dismissal or failure, and reports an ad's paid event as revenue. Whether to
// show one is decided by AppLovinInitializer (CheckAOA, CheckAOAOpen).
//
// The handlers only touch this controller's flags, the advert controller's
// isOpenAdsShowing and the revenue report, so a service calling them on its
// own thread touches no scene object; ours call them on the main thread.

#include <string>

#include "engine/component.h"
#include "services/app_open_service.h"

namespace services {

class AppLovinInitializer;
class AttributionService;

class AdmobInittilizer : public engine::Component, public AppOpenEvents {
public:
    static inline AdmobInittilizer* instance = nullptr;

    AppLovinInitializer* applovin = nullptr;    // scene setting
    bool testing = false;                       // scene setting: load the service's test unit
    AppOpenAdService* service = nullptr;        // not owned; nullptr: no app-open ads
    AttributionService* attribution = nullptr;  // not owned

    bool IsOnresumeAvailable() const { return onResumeAd; }
    void LoadOnResumeAd();
    void ShowOnResumeAvailable();

    // AppOpenEvents
    void HandleAdDidDismissFullScreenContent() override;
    void HandleAdFailedToPresentFullScreenContent(const std::string& message) override;
    void HandleAdDidPresentFullScreenContent() override;
    void HandleAdDidRecordImpression() override;
    void HandlePaidEvent(const AdValue& value) override;

    // The revenue of one app-open paid event: micro-units to US dollars,
    // through single precision.
    static double RevenueOf(const AdValue& value);
    static void sendRevAdjustAmod(const AdValue& args, AttributionService* attribution);

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    bool onResumeAd = false;
    // Answers to a load asked before the latest one are stale and dropped.
    int loadsAsked = 0;
    // This controller's handlers are the service's: only then may it take
    // them back (a duplicate arriving with a scene, destroyed at once, must
    // not leave the live controller deaf to the ad it is showing).
    bool subscribed = false;
};

}  // namespace services
