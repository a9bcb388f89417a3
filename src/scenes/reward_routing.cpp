#include "scenes/reward_routing.h"

#include <string>

#include "economy/shop_manager.h"
#include "economy/victory_bonus.h"
#include "engine/log.h"
#include "play/booster_buttons.h"
#include "play/load_level.h"
#include "play/rewarded_videos.h"
#include "services/app_lovin_initializer.h"

namespace scenes {

namespace {

class AdvertControllerVideos final : public play::RewardedVideos {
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

play::RewardedVideos& AdvertVideos() {
    static AdvertControllerVideos videos;
    return videos;
}

void RewardRouting::Start() {
    services::AppLovinInitializer* ads = services::AppLovinInitializer::instance;
    if (ads == nullptr) return;
    const engine::Handle<play::LoadLevel> flow = level;
    ads->rewardGrants[play::kRewardAddBough] = [flow](int) {
        if (flow) play::BoosterButtons::AddBough(*flow);
    };
    ads->rewardGrants[play::kRewardHint] = [flow](int) {
        if (flow) play::BoosterButtons::AddHint(*flow, flow->Prefs());
    };
    ads->rewardGrants[play::kRewardUndo] = [flow](int) {
        if (flow) play::BoosterButtons::AddUndo(*flow, flow->Prefs());
    };
    const engine::Handle<economy::VictoryBonus> victory = bonus;
    ads->rewardGrants[play::kRewardVictoryBonus] = [victory](int amount) {
        if (victory) victory->StartDoubleCoin(amount);
    };
    ads->rewardGrants[play::kRewardDailyGift] = [](int amount) {
        if (auto* shop = Shop(play::kRewardDailyGift)) shop->StartDoubleCoin(amount);
    };
    ads->rewardGrants[play::kRewardBoughVideo] = [](int id) {
        if (auto* shop = Shop(play::kRewardBoughVideo))
            shop->EarnedEtems(economy::ShopManager::kEarnedBough, id);
    };
    ads->rewardGrants[play::kRewardThemeVideo] = [](int id) {
        if (auto* shop = Shop(play::kRewardThemeVideo))
            shop->EarnedEtems(economy::ShopManager::kEarnedTheme, id);
    };
}

void RewardRouting::OnDestroy() {
    services::AppLovinInitializer* ads = services::AppLovinInitializer::instance;
    if (ads == nullptr) return;
    for (int code = 1; code <= play::kRewardCodes; ++code) {
        ads->rewardGrants[static_cast<std::size_t>(code)] = nullptr;
    }
}

}  // namespace scenes
