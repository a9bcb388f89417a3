/*
 * Connects the process-wide advert controller with one scene's objects, in both directions. Start
 * fills the controller's grant slots with lambdas that pass an earned reward to the level flow,
 * the victory bonus or the shop, and OnDestroy empties the slots again. Requests for videos go out
 * through the object AdvertVideos returns. Both directions look the controller up when they run
 * and do without it when there is none.
 */
#include "scenes/reward_routing.h"

#include <string>

#include "economy/rewarded_videos.h"
#include "economy/shop_manager.h"
#include "economy/victory_bonus.h"
#include "engine/log.h"
#include "play/load_level.h"
#include "scenes/booster_buttons.h"
#include "services/app_lovin_initializer.h"

namespace scenes {

namespace {

// Must list each code Start fills, because OnDestroy clears just these; one left out would keep
// its grant in the controller after the scene is gone.
constexpr int kRoutedCodes[] = {1, 2, 3, 4, 5, 6, 7};

class AdvertControllerVideos final : public economy::RewardedVideos {
public:
    void ShowRewarded(int rewardCode, int quantity) override {
        if (services::AppLovinInitializer* ads = services::AppLovinInitializer::instance) {
            ads->ShowRewarded(rewardCode, quantity);
        } else {
            engine::Log::Warning("no advert controller; no video for reward code " +
                                 std::to_string(rewardCode));
        }
    }
};

// The shop's rewards need the shop controller, which exists once the panel
// has been shown; a reward without one grants nothing.
economy::ShopManager* Shop(int code) {
    if (economy::ShopManager::instance == nullptr) {
        engine::Log::Error("reward code " + std::to_string(code) +
                           " arrived with no shop in the scene; nothing was given");
    }
    // Null after the error above, so the grants test the result before using it.
    return economy::ShopManager::instance;
}

}  // namespace

economy::RewardedVideos& AdvertVideos() {
    // Built on the first call and shared by later ones. It keeps no state, so it may be handed out
    // before a controller exists.
    static AdvertControllerVideos videos;
    return videos;
}

void RewardRouting::Start() {
    services::AppLovinInitializer* ads = services::AppLovinInitializer::instance;
    if (ads == nullptr) return;
    // The grants capture copies of the handles, not this component, and test them when the reward
    // arrives, as the target may be gone by then.
    const engine::Handle<play::LoadLevel> flow = level;
    ads->rewardGrants[1] = [flow](int) {
        if (flow) BoosterButtons::AddBough(*flow);
    };
    ads->rewardGrants[2] = [flow](int) {
        if (flow) BoosterButtons::AddHint(*flow, flow->Prefs());
    };
    ads->rewardGrants[3] = [flow](int) {
        if (flow) BoosterButtons::AddUndo(*flow, flow->Prefs());
    };
    const engine::Handle<economy::VictoryBonus> victory = bonus;
    ads->rewardGrants[economy::kRewardVictoryBonus] = [victory](int amount) {
        if (victory) victory->StartDoubleCoin(amount);
    };
    ads->rewardGrants[economy::kRewardDailyGift] = [](int amount) {
        if (auto* shop = Shop(economy::kRewardDailyGift)) shop->StartDoubleCoin(amount);
    };
    // For codes 6 and 7 the number is the item's id, not an amount; the first argument, 1 or 2,
    // tells a bough skin from a theme.
    ads->rewardGrants[economy::kRewardBoughVideo] = [](int id) {
        if (auto* shop = Shop(economy::kRewardBoughVideo)) shop->EarnedEtems(1, id);
    };
    ads->rewardGrants[economy::kRewardThemeVideo] = [](int id) {
        if (auto* shop = Shop(economy::kRewardThemeVideo)) shop->EarnedEtems(2, id);
    };
}

void RewardRouting::OnDestroy() {
    services::AppLovinInitializer* ads = services::AppLovinInitializer::instance;
    if (ads == nullptr) return;
    for (int code : kRoutedCodes) ads->rewardGrants[static_cast<std::size_t>(code)] = nullptr;
}

}  // namespace scenes
