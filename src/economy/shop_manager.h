#pragma once
// The shop controller on the shop panel: its rows of bough skins and themes,
// the rows in use, the gold bar it refreshes, the shop's dark-theme switch,
// and the daily gift (its button, roll, dots, cooldown clock, box and payout).
// It registers as `instance` the first time the panel is shown in a scene;
// until then there is no shop controller and theme switches skip the shop.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {
class PreferenceStore;
}

namespace play {
class RewardedVideos;
}

namespace economy {

class DotIndicate;
class GiftCountdown;
class ShopItem;
class ShopScreens;

class ShopManager : public engine::Component {
public:
    static inline ShopManager* instance = nullptr;
    static inline engine::Handle<ShopItem> currentBoughItem;
    static inline engine::Handle<ShopItem> currentThemeItem;

    static constexpr float kGiftBoxOpen = 1.5f;
    static constexpr float kGiftCoins = 1.0f;

    std::vector<ShopItem*> listItemsBough;  // in id order
    std::vector<ShopItem*> listItemsTheme;
    engine::GameObject* swDarkLight = nullptr;
    engine::GameObject* goldBar = nullptr;
    engine::GameObject* spawnCoin = nullptr;
    DotIndicate* indicate = nullptr;
    engine::GameObject* boxAnimator = nullptr;
    GiftCountdown* giftCountdown = nullptr;
    engine::GameObject* giftButton = nullptr;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    play::RewardedVideos* ads = nullptr;       // not owned
    ShopScreens* screens = nullptr;            // not owned; the scene's screens
    // Redraws the shop's dark-theme switch from "darktheme".
    std::function<void()> initDarkSwitch;

    // Reward codes 6 (kEarnedBough) and 7 (kEarnedTheme, or any other type):
    // one video toward the item `option` of that kind.
    static constexpr int kEarnedBough = 1;
    static constexpr int kEarnedTheme = 2;
    void EarnedEtems(int type, int option);
    void UpdateCoin();
    void ChangeDarkLightState();
    // The gift button: a video worth the gift roll's amount showing now.
    void GetGift();
    // Reward code 5: the gift counted and paid at once, then shown.
    void StartDoubleCoin(int numcoin);
    // Selects theme `themeId` through its row (the switching rule's target).
    void SelectTheme(int themeId);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The gift `taken` of the day as the player sees it: dots, event, the
    // cooldown, the box and the coin burst, then the saved wallet.
    static engine::Task DoubleCoin(engine::Handle<ShopManager> self, engine::PreferenceStore* store,
                                   int taken);
    void TrackEvent(const std::string& name);
};

}  // namespace economy
