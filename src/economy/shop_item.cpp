#include "economy/shop_item.h"

#include <string>

#include "economy/shop_events.h"
#include "economy/shop_manager.h"
#include "economy/shop_screens.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "play/analytics_port.h"
#include "play/collaborators.h"
#include "play/load_level.h"
#include "play/rewarded_videos.h"
#include "play/view_calls.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace economy {

namespace {

constexpr const char* kNotEnoughCoin = "Not Enough Coin!";

void Show(engine::GameObject* object, bool shown) {
    play::view::SetActive(object, shown);
}

void Bind(engine::GameObject* object, std::function<void()> press) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::Button>())
        button->AddListener(std::move(press));
}

}  // namespace

void ShopItem::Start() {
    // Listeners are added once per row; a second Pay listener would charge twice for one press.
    if (!bound) {
        bound = true;
        // The listeners capture a handle instead of `this`, so a press after the row is gone does
        // nothing.
        const engine::Handle<ShopItem> self = this;
        Bind(buy, [self] {
            if (self) self->Pay();
        });
        Bind(select, [self] {
            if (self) self->Select();
        });
    }
    InitState();
}

ShopScreens* ShopItem::Screens() const {
    return shop != nullptr ? shop->screens : nullptr;
}

int ShopItem::Saved() const {
    return prefs != nullptr ? state::ReadItem(*prefs, itemType, itemID) : state::Keys::itemDefault;
}

bool ShopItem::Owned() const {
    return Saved() >= price;
}

void ShopItem::TrackEvent(const std::string& name) {
    if (name.empty()) return;
    play::Analytics(world()).TrackEvent(name);
}

void ShopItem::InitState() {
    const int saved = Saved();
    if (saved >= price) {
        Show(buy, false);
        const state::IntKey& inUse =
            itemType == TYPE_BOUGH ? state::Keys::currentBoughType : state::Keys::currentThemeType;
        const bool isUsed = prefs != nullptr && state::Read(*prefs, inUse) == itemID;
        Show(used, isUsed);
        Show(select, !isUsed);
        // Recorded so that selecting another row later can switch this one back.
        if (isUsed) {
            (itemType == TYPE_BOUGH ? ShopManager::currentBoughItem
                                    : ShopManager::currentThemeItem) = this;
        }
        return;
    }
    Show(buy, true);
    Show(select, false);
    Show(used, false);
    // A coin row keeps the price the scene wrote on its button.
    if (payMethod == VIEW_ADS) {
        play::view::SetText(buy,
                            "Watch ad\n" + std::to_string(saved) + "/" + std::to_string(price));
    }
}

void ShopItem::Pay() {
    if (prefs == nullptr) {
        engine::Log::Error("ShopItem: no preference store; nothing can be paid");
        return;
    }
    if (payMethod == VIEW_ADS) {
        TrackEvent(RewardEventName(itemType, itemID, price, Saved() + 1));
        play::RewardedVideos* videos = shop != nullptr ? shop->ads : nullptr;
        if (videos == nullptr) {
            engine::Log::Warning("ShopItem: no advert controller; no video for item " +
                                 state::ItemKey(itemType, itemID));
            return;
        }
        videos->ShowRewarded(itemType + play::kRewardBoughVideo, itemID);
        return;
    }
    const std::int32_t wallet = ReadWallet(*prefs);
    if (wallet < price) {
        if (ShopScreens* screens = Screens()) screens->ShowToast(kNotEnoughCoin);
        return;
    }
    TrackEvent(BuyEventName(itemType, itemID));
    // The item and the coins go to disk together: never one without the other.
    const std::string itemKey = state::ItemKey(itemType, itemID);
    prefs->SetInts({{itemKey, price}, {state::Keys::currentGold.name, wallet - price}});
    if (shop != nullptr) shop->UpdateCoin();
    SetSelected(true);
}

void ShopItem::PayAdsEarned() {
    if (prefs == nullptr) return;
    // At price 3 with 1 saved, this video stores 2 and only redraws the row; the next stores 3 and
    // puts the item in use at once.
    const int watched = Saved() + 1;
    state::WriteItem(*prefs, itemType, itemID, watched);
    if (watched < price) {
        InitState();
    } else {
        SetSelected(true);
    }
}

void ShopItem::SetSelected(bool isSelected) {
    // Deselecting only swaps the buttons: it saves nothing and leaves the shared handle to the row
    // taking over.
    if (!isSelected) {
        Show(select, true);
        Show(used, false);
        Show(buy, false);
        return;
    }
    Show(used, true);
    Show(select, false);
    Show(buy, false);
    TrackEvent(UsedEventName(itemType, itemID));
    if (itemType == TYPE_BOUGH) {
        ApplyBough();
    } else {
        ApplyTheme();
    }
    engine::Handle<ShopItem>& current =
        itemType == TYPE_BOUGH ? ShopManager::currentBoughItem : ShopManager::currentThemeItem;
    // The old row is switched back before the handle moves here. The test against `this` keeps
    // selecting the current item again from undoing the buttons set above.
    if (current && current.Get() != this) current->SetSelected(false);
    current = this;
}

void ShopItem::ApplyBough() {
    if (prefs != nullptr) state::Write(*prefs, state::Keys::currentBoughType, itemID);
    if (play::LoadLevel::instance != nullptr) play::LoadLevel::instance->InitBoughType(false);
}

void ShopItem::ApplyTheme() {
    if (prefs != nullptr) {
        state::Write(*prefs, state::Keys::currentThemeType, itemID);
        state::Write(*prefs, state::Keys::darkTheme, state::IsDarkTheme(itemID));
    }
    if (ShopScreens* screens = Screens()) screens->ShowTheme(itemID);
    if (shop != nullptr) shop->ChangeDarkLightState();
}

}  // namespace economy
