#include "economy/economy_snapshot.h"

#include "economy/coin_roll.h"
#include "economy/dot_indicate.h"
#include "economy/gift_countdown.h"
#include "economy/shop_manager.h"
#include "play/view_calls.h"

namespace economy {

EconomySnapshot SnapshotEconomy() {
    EconomySnapshot s;
    if (RandomDoubleCoin::instance != nullptr) s.victoryRoll = RandomDoubleCoin::doubleCoin;
    if (RandomCoin::instance != nullptr) s.giftRoll = RandomCoin::doubleCoin;
    if (const ShopManager* shop = ShopManager::instance) {
        const GiftCountdown* clock = shop->giftCountdown;
        s.gift =
            GiftSnapshot{DotIndicate::numDot, clock != nullptr ? clock->Showing() : std::string(),
                         play::view::IsInteractable(shop->giftButton)};
    }
    return s;
}

}  // namespace economy
