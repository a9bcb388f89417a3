#include "services/ad_mediation.h"

#include "engine/log.h"

namespace services {

void NoAdNetwork::Initialize(std::string_view, AdMediationEvents&) {
    engine::Log::Info("ads: this run has no ad network; no advert will be shown");
}

void NoAdNetwork::LoadInterstitial() {
    engine::Log::Info("ads: no ad network; no interstitial to load");
}

// The controller asks only when the network says an ad is ready, which it never
// does; a call anyway is a fault in the caller, and shows nothing.
void NoAdNetwork::ShowInterstitial() {
    engine::Log::Warning("ads: interstitial asked of a network that has none");
}

void NoAdNetwork::ShowRewardedVideo() {
    engine::Log::Warning("ads: rewarded video asked of a network that has none");
}

void NoAdNetwork::LoadBanner() {
    engine::Log::Info("ads: no ad network; no banner to load");
}

void NoAdNetwork::DisplayBanner() {
    engine::Log::Warning("ads: banner asked of a network that has none");
}

}  // namespace services
