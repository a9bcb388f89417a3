// The shop's rows come from the scene settings: the shipped file keeps every
// rule, and a row that breaks one is refused with the file, the row and the rule.

#include <gtest/gtest.h>

#include "economy/shop_rows.h"
#include "scenes/scene_settings.h"

namespace scenes {
namespace {

// Checks the shop rows of the scene settings along two paths: the shipped file read from the asset
// folder, and small JSON texts parsed from memory. Both calls fill a SceneSettings and an error
// string and return whether the input was accepted. WithShop wraps bare rows into a settings
// object, so a refusal case spells out only its rows. Accepted rows are split by item type, 0 for
// skins and 1 for themes, before their prices and pay methods are compared.
std::string WithShop(const std::string& rows) {
    return R"({"noAds": false, "shop": [)" + rows + "]}";
}

TEST(ShopSettingsTest, TheShippedRowsListEverySkinAndTheme) {
    SceneSettings settings;
    std::string error;
    ASSERT_TRUE(
        LoadSceneSettings(std::string(PLUMORA_ASSET_DIR) + "/settings.json", settings, error))
        << error;
    const auto skins = economy::RowsOfType(settings.shopRows, 0);
    const auto themes = economy::RowsOfType(settings.shopRows, 1);
    ASSERT_EQ(skins.size(), 6u);
    ASSERT_EQ(themes.size(), 10u);
    EXPECT_EQ(skins[0].price, 0) << "the first skin is free";
    bool videoSkin = false;
    bool coinSkin = false;
    for (const auto& row : skins) {
        videoSkin = videoSkin || (row.payMethod == 0 && row.price > 1);
        coinSkin = coinSkin || (row.payMethod == 1 && row.price > 0);
    }
    EXPECT_TRUE(videoSkin && coinSkin) << "skins are paid both ways";
    // The defaults are free and the beach's light and dark shades take one and
    // three videos: the shop's reward events name the beach pair by those counts.
    const int themePrices[] = {0, 0, 1, 3, 1000, 1000, 1000, 1000, 1000, 1000};
    for (const auto& row : themes) {
        EXPECT_EQ(row.price, themePrices[row.itemID]) << row.itemID;
        EXPECT_EQ(row.payMethod, row.itemID == 2 || row.itemID == 3 ? 0 : 1) << row.itemID;
    }
}

TEST(ShopSettingsTest, ARowThatBreaksARuleIsRefusedNamingFileRowAndRule) {
    struct Case {
        const char* rows;
        const char* expected;  // part of the message after the file name
    };
    const Case cases[] = {
        {R"({"itemType": 0, "itemID": 1, "payMethod": "GOLD", "price": 0})",
         "row 1 (itemType 0, itemID 1): the id must be its index among the bough skins, 0"},
        {R"({"itemType": 0, "itemID": 0, "payMethod": "GOLD", "price": -5})",
         "row 1 (itemType 0, itemID 0): the price must not be negative"},
        {R"({"itemType": 0, "itemID": 0, "payMethod": "GOLD", "price": 0},
            {"itemType": 2, "itemID": 0, "payMethod": "GOLD", "price": 0})",
         "row 2 (itemType 2, itemID 0): unknown item type"},
        {R"({"itemType": 0, "itemID": 0, "payMethod": "COINS", "price": 0})",
         "row 1 (itemType 0, itemID 0): unknown pay method"},
        {R"({"itemType": 0, "itemID": 0, "payMethod": "GOLD"})", "row 1 needs a whole number"},
        {R"({"itemType": 1, "itemID": 0, "payMethod": "GOLD", "price": 0})",
         "the shop lists 1 themes; it must list all 10"},
    };
    for (const Case& c : cases) {
        SceneSettings settings;
        std::string error;
        EXPECT_FALSE(ParseSceneSettings(WithShop(c.rows), "bad.json", settings, error)) << c.rows;
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_TRUE(settings.shopRows.empty()) << "nothing of a refused file is used";
    }
}

}  // namespace
}  // namespace scenes
