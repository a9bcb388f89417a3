// The economy's fixed rules: the shop's event names, the gift's cooldowns and
// clock text, and a wallet that never goes below 0.

#include <gtest/gtest.h>

#include <climits>

#include "economy/gift_countdown.h"
#include "economy/shop_events.h"
#include "economy/wallet.h"
#include "engine/preference_store.h"

namespace economy {
namespace {

TEST(ShopEventsTest, NamesFollowTheKindThePriceAndTheVideoCount) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // RewardEventName takes the kind (0 bough, 1 theme), the id, the price in videos and the count
    // so far. The count is added only when the price is above one, in at least two digits: 1 gives
    // _01 and 12 gives _12. Ids that have no name give an empty string, such as theme 3 for
    // buying, which has a reward name instead, and theme 10.
    const Case cases[] = {
        {RewardEventName(0, 3, 3, 1), "BOUGH_REWARD_No3_01"},
        {RewardEventName(0, 3, 3, 3), "BOUGH_REWARD_No3_03"},
        {RewardEventName(0, 1, 1, 1), "BOUGH_REWARD_No1"},  // a one-video skin has no count
        {RewardEventName(1, 2, 1, 1), "THEME_REWARD_L_BEACH"},
        {RewardEventName(1, 3, 3, 2), "THEME_REWARD_D_BEACH_02"},
        {RewardEventName(1, 7, 3, 12), "THEME_REWARD_D_BEACH_12"},  // fixed names, any id
        {BuyEventName(0, 5), "BUY_BOUGH_No5"},
        {BuyEventName(1, 4), "BUY_THEME_L_WATERFALL"},
        {BuyEventName(1, 9), "BUY_THEME_D_CITY"},
        {BuyEventName(1, 3), ""},
        {BuyEventName(1, 10), ""},
        {UsedEventName(0, 0), "BOUGH_USED_No0"},
        {UsedEventName(1, 1), "THEME_USED_D_DEFAULT"},
        {UsedEventName(1, 6), "THEME_USED_L_FOREST"},
        {UsedEventName(1, 10), ""},
        {FreeCoinEventName(1), "SHOP_FREECOIN_01"},
        {FreeCoinEventName(5), "SHOP_FREECOIN_05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(GiftClockTest, CooldownsGrowAndTheClockReadsHoursMinutesSeconds) {
    // The argument counts the gift just taken, so 1 asks for the wait after the first.
    EXPECT_EQ(GiftCooldownSeconds(1), 90);
    EXPECT_EQ(GiftCooldownSeconds(2), 300);
    EXPECT_EQ(GiftCooldownSeconds(3), 600);
    EXPECT_EQ(GiftCooldownSeconds(4), 1800);
    EXPECT_EQ(GiftCooldownSeconds(5), 0) << "after the fifth the day is over, no clock";
    EXPECT_EQ(GiftCountdown::Format(90), "00:01:30");
    EXPECT_EQ(GiftCountdown::Format(1800), "00:30:00");
    EXPECT_EQ(GiftCountdown::Format(1), "00:00:01");
    // 10861 s: three hours, one minute and one second, so each field has to carry its own part.
    EXPECT_EQ(GiftCountdown::Format(3 * 3600 + 61), "03:01:01");
}

TEST(WalletTest, PayoutsAddUpAndTheWalletStaysWithinItsRange) {
    engine::MemoryPreferenceStore prefs;
    // The call returns the new balance and also stores it under "current_gold".
    EXPECT_EQ(PayIntoWallet(prefs, 90), 90);
    EXPECT_EQ(PayIntoWallet(prefs, 150), 240);
    EXPECT_EQ(prefs.GetInt("current_gold"), 240);
    // 240 - 1000 would be -760, which is held at 0.
    EXPECT_EQ(PayIntoWallet(prefs, -1000), 0) << "never below 0";
    prefs.SetInt("current_gold", INT_MAX - 10);
    // The sum would pass INT_MAX by 110. Signed overflow is undefined in C++, so the limit has to
    // be applied without first adding in int.
    EXPECT_EQ(PayIntoWallet(prefs, 120), INT_MAX) << "no overflow into a negative wallet";
}

}  // namespace
}  // namespace economy
