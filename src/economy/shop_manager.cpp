#include "economy/shop_manager.h"

#include <string>

#include "economy/coin_roll.h"
#include "economy/dot_indicate.h"
#include "economy/gift_countdown.h"
#include "economy/shop_events.h"
#include "economy/shop_item.h"
#include "economy/shop_screens.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "play/analytics_port.h"
#include "play/collaborators.h"
#include "play/rewarded_videos.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace economy {

namespace {

// An id is a position in the list, so a negative one or one past the end gives null. The slot
// itself can also hold null, which callers must expect.
ShopItem* RowAt(const std::vector<ShopItem*>& rows, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(id)];
}

}  // namespace

void ShopManager::Awake() {
    instance = this;
    // From now on the dark-theme switches select through the shop, so the
    // choice is logged, saved whole and shown on the rows.
    if (screens != nullptr) {
        screens->SelectThemesThrough([](int themeId) {
            if (instance == nullptr) return false;
            instance->SelectTheme(themeId);
            return true;
        });
    }
}

void ShopManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    currentBoughItem.Reset();
    currentThemeItem.Reset();
    if (screens != nullptr) screens->SelectThemesThrough(nullptr);
}

void ShopManager::Start() {
    const int theme = prefs != nullptr ? state::Read(*prefs, state::Keys::currentThemeType) : 0;
    currentThemeItem = RowAt(listItemsTheme, theme);
    // Rows on a tab not shown yet have not started; they still must know
    // their state for rewards and the theme switch.
    for (const auto* list : {&listItemsBough, &listItemsTheme}) {
        for (ShopItem* row : *list) {
            if (row != nullptr) row->InitState();
        }
    }
    UpdateCoin();
}

// Coins may have changed while the panel was hidden, so the bar is read afresh at each showing.
void ShopManager::OnEnable() {
    UpdateCoin();
}

void ShopManager::TrackEvent(const std::string& name) {
    play::Analytics(world()).TrackEvent(name);
}

void ShopManager::EarnedEtems(int type, int option) {
    const bool bough = type == kEarnedBough;
    ShopItem* row = RowAt(bough ? listItemsBough : listItemsTheme, option);
    if (row == nullptr) {
        engine::Log::Error(std::string("ShopManager: a video reward for ") +
                           (bough ? "bough skin " : "theme ") + std::to_string(option) +
                           ", which the shop does not have; nothing was granted");
        return;
    }
    row->PayAdsEarned();
}

void ShopManager::UpdateCoin() {
    if (prefs != nullptr) ShowWallet(goldBar, ReadWallet(*prefs));
}

void ShopManager::ChangeDarkLightState() {
    if (initDarkSwitch) initDarkSwitch();
}

void ShopManager::SelectTheme(int themeId) {
    if (ShopItem* row = RowAt(listItemsTheme, themeId)) {
        row->SetSelected(true);
        return;
    }
    engine::Log::Warning("ShopManager: no theme row " + std::to_string(themeId));
}

void ShopManager::GetGift() {
    if (ads == nullptr) {
        engine::Log::Warning("ShopManager: no advert controller; no gift video");
        return;
    }
    ads->ShowRewarded(play::kRewardDailyGift, RandomCoin::doubleCoin);
}

// The gift's count and its coins are one change, saved with the reward: a
// game closed while the box opens keeps both. The box and the coin burst
// then only show it, in a task rather than a routine of the panel, so that
// closing the shop meanwhile still ends on the right wallet.
void ShopManager::StartDoubleCoin(int numcoin) {
    const int taken = DotIndicate::numDot + 1;
    if (prefs != nullptr) {
        prefs->SetInts({{state::Keys::numGift.name, taken},
                        {state::Keys::currentGold.name, WalletWith(*prefs, numcoin)}});
    }
    world().RunTask(DoubleCoin(this, prefs, taken));
}

engine::Task ShopManager::DoubleCoin(engine::Handle<ShopManager> self,
                                     engine::PreferenceStore* store, int taken) {
    if (self->indicate != nullptr) {
        self->indicate->ShowIndicate(taken);
    } else {
        DotIndicate::numDot = taken;
    }
    self->TrackEvent(FreeCoinEventName(taken));
    const int cooldown = GiftCooldownSeconds(taken);
    if (cooldown > 0 && self->giftCountdown != nullptr) {
        self->giftCountdown->gameObject().SetActive(true);
        self->giftCountdown->StartCountdown(static_cast<float>(cooldown));
    }
    play::view::SetTrigger(self->boxAnimator, "open");
    co_await engine::Wait::Seconds(kGiftBoxOpen);

    if (self) {
        play::view::SetActive(self->spawnCoin, true);
        play::view::PlayState(self->spawnCoin, "spawncoin");
    }
    co_await engine::Wait::Seconds(kGiftCoins);

    if (!self) co_return;
    play::view::SetActive(self->spawnCoin, false);
    play::view::SetTrigger(self->boxAnimator, "idle");
    if (store != nullptr) ShowWallet(self->goldBar, ReadWallet(*store));
}

}  // namespace economy
