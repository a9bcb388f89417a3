#include "economy/shop_events.h"

#include <cstdio>

#include "state/theme_catalogue.h"

namespace economy {

namespace {

constexpr int kTypeBough = 0;

// Counters in event names have at least two digits ("_03").
std::string CounterEventName(const std::string& prefix, int count) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", count);
    return prefix + digits;
}

}  // namespace

std::string RewardEventName(int itemType, int itemID, int price, int video) {
    if (itemType == kTypeBough) {
        const std::string base = "BOUGH_REWARD_No" + std::to_string(itemID);
        // One video meets a price of 1, so that name has no counter; item 3 at price 5 gives
        // "BOUGH_REWARD_No3_02" for its second video.
        return price == 1 ? base : CounterEventName(base + "_", video);
    }
    return price == 1 ? "THEME_REWARD_L_BEACH" : CounterEventName("THEME_REWARD_D_BEACH_", video);
}

std::string BuyEventName(int itemType, int itemID) {
    if (itemType == kTypeBough) return "BUY_BOUGH_No" + std::to_string(itemID);
    if (itemID < 4 || itemID > 9) return {};
    return "BUY_THEME_" + std::string(state::ThemeEventSuffix(itemID));
}

std::string UsedEventName(int itemType, int itemID) {
    if (itemType == kTypeBough) return "BOUGH_USED_No" + std::to_string(itemID);
    const std::string_view suffix = state::ThemeEventSuffix(itemID);
    if (suffix.empty()) return {};
    return "THEME_USED_" + std::string(suffix);
}

std::string FreeCoinEventName(int giftsToday) {
    return CounterEventName("SHOP_FREECOIN_", giftsToday);
}

}  // namespace economy
