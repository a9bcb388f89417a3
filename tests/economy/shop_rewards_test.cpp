// Video rewards reach the shop's rows by their id: a reward for a row the shop
// does not have is logged and grants nothing, and never touches another row.

#include <gtest/gtest.h>

#include "economy/shop_item.h"
#include "economy/shop_manager.h"
#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "state/preferences.h"
#include "support/class_wide_state.h"

namespace economy {
namespace {

TEST(ShopRewardsTest, ARewardForAnItemThatDoesNotExistGrantsNothing) {
    engine::World world;
    engine::MemoryPreferenceStore prefs;
    ShopManager* shop = nullptr;
    {
        engine::BuildScope scope(world);
        shop = world.CreateObject("shop")->AddComponent<ShopManager>();
        shop->prefs = &prefs;
        for (int id = 0; id < 2; ++id) {
            auto* row = world.CreateObject("row")->AddComponent<ShopItem>();
            row->itemID = id;
            row->itemType = ShopItem::TYPE_BOUGH;
            row->payMethod = ShopItem::VIEW_ADS;
            row->price = 3;
            row->shop = shop;
            row->prefs = &prefs;
            shop->listItemsBough.push_back(row);
        }
    }
    for (const int id : {2, -1, 99}) shop->EarnedEtems(1, id);
    shop->EarnedEtems(2, 0);  // a theme video: the shop has no theme rows
    EXPECT_EQ(prefs.Snapshot().size(), 0u) << "nothing was written";

    shop->EarnedEtems(1, 1);
    EXPECT_EQ(state::ReadItem(prefs, ShopItem::TYPE_BOUGH, 1), 1);
    EXPECT_EQ(state::ReadItem(prefs, ShopItem::TYPE_BOUGH, 0), 0);
    test_support::ResetEconomy();
}

}  // namespace
}  // namespace economy
