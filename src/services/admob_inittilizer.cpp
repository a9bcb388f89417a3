#include "services/admob_inittilizer.h"

#include "engine/log.h"
#include "services/analytics_service.h"
#include "services/app_lovin_initializer.h"

namespace services {

void AdmobInittilizer::OnDestroy() {
    if (service != nullptr && subscribed) service->SetEvents(nullptr);
    if (instance == this) instance = nullptr;
}

void AdmobInittilizer::Start() {
    if (service == nullptr) {
        engine::Log::Info("app-open: no app-open ad service; none will be shown");
        return;
    }
    service->Initialize([](const std::vector<AdapterStatus>& adapters) {
        for (const AdapterStatus& a : adapters) {
            engine::Log::Info("Adapter: " + a.name +
                              (a.initialised ? " is initialized." : " not ready."));
        }
    });
    // An ad-free build skips this first load, so onResumeAd stays false until something else asks
    // for one.
    if (applovin == nullptr || !applovin->noAds()) LoadOnResumeAd();
}

void AdmobInittilizer::LoadOnResumeAd() {
    if (service == nullptr) return;
    const std::string unit =
        testing ? service->TestUnit() : (applovin != nullptr ? applovin->AOAId : std::string());
    // Each load takes a new number. If a second load is asked while the first is pending,
    // loadsAsked is 2 and the answer carrying ticket 1 is dropped.
    const int ticket = ++loadsAsked;
    service->Load(unit, [this, ticket](const std::string& error) {
        if (ticket != loadsAsked) return;
        if (!error.empty()) {
            engine::Log::Info("Failed to load the ad. (reason: " + error + ")");
            return;
        }
        onResumeAd = true;
    });
}

void AdmobInittilizer::ShowOnResumeAvailable() {
    if (service == nullptr || !onResumeAd) return;
    service->SetEvents(this);
    subscribed = true;
    service->Show();
}

void AdmobInittilizer::HandleAdDidDismissFullScreenContent() {
    engine::Log::Info("Closed app open ad");
    // Cleared before the reload, because a load answered at once sets the flag again and a later
    // clear would lose it.
    onResumeAd = false;
    if (applovin != nullptr) applovin->isOpenAdsShowing = false;
    LoadOnResumeAd();
}

void AdmobInittilizer::HandleAdFailedToPresentFullScreenContent(const std::string& message) {
    engine::Log::Info("Failed to present the ad (reason: " + message + ")");
    onResumeAd = false;
    LoadOnResumeAd();
}

void AdmobInittilizer::HandleAdDidPresentFullScreenContent() {
    engine::Log::Info("Displayed app open ad");
}

void AdmobInittilizer::HandleAdDidRecordImpression() {
    engine::Log::Info("Recorded ad impression");
}

void AdmobInittilizer::HandlePaidEvent(const AdValue& value) {
    engine::Log::Info("Received paid event. (currency: " + value.currencyCode +
                      ", value: " + std::to_string(value.valueMicros) + ")");
    sendRevAdjustAmod(value, attribution);
}

double AdmobInittilizer::RevenueOf(const AdValue& value) {
    // For example, 1250000 micro-units give 1.25. A float holds whole numbers exactly only up to
    // 16777216, so larger values may be rounded before the division.
    return static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
}

void AdmobInittilizer::sendRevAdjustAmod(const AdValue& args, AttributionService* attribution) {
    AdRevenueRecord record;
    record.source = attribution != nullptr ? attribution->AppOpenSource() : "app_open";
    record.revenue = RevenueOf(args);
    record.currency = "USD";
    // Revenue is news, not an error.
    engine::Log::Info("app-open revenue: " + std::to_string(args.valueMicros) +
                      " micro-units reported as " + std::to_string(record.revenue) + " USD");
    if (attribution != nullptr) attribution->TrackAdRevenue(record);
}

}  // namespace services
