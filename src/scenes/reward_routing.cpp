#include "scenes/reward_routing.h"

#include "play/load_level.h"
#include "scenes/booster_buttons.h"
#include "services/app_lovin_initializer.h"

namespace scenes {

namespace {
constexpr int kRoutedCodes[] = {1, 2, 3};
}

void RewardRouting::Start() {
    services::AppLovinInitializer* ads = services::AppLovinInitializer::instance;
    if (ads == nullptr) return;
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
}

void RewardRouting::OnDestroy() {
    services::AppLovinInitializer* ads = services::AppLovinInitializer::instance;
    if (ads == nullptr) return;
    for (int code : kRoutedCodes) ads->rewardGrants[static_cast<std::size_t>(code)] = nullptr;
}

}  // namespace scenes
