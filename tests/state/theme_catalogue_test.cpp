// The theme catalogue: the numbering, the clock's first theme, and the
// light/dark switch, which keeps the scenery when the other shade is owned and
// falls back to the default scenery in the requested shade otherwise.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/preference_store.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace state {
namespace {

// The shipped shop's theme prices (assets/settings.json).
constexpr std::array<std::int32_t, kThemeCount> kShippedPrices{0,    0,    1,    3,    1000,
                                                               1000, 1000, 1000, 1000, 1000};

TEST(ThemeCatalogueTest, TheSwitchLandsOnTheOwnedShadeOrTheDefault) {
    struct Case {
        int current;
        bool dark;
        int ownedCount;  // saved count of the candidate theme
        int expected;
    };
    const Case cases[] = {
        {2, true, 3, 3},     // light beach, dark beach paid by its three videos
        {2, true, 2, 1},     // two of three: dark default
        {2, true, 0, 1},     // not paid: dark default
        {8, true, 999, 1},   // dark city short of its 1000
        {8, true, 1000, 9},  // exactly the price counts as owned
        {7, false, 1000, 6}, {7, false, 0, 0}, {1, false, 0, 0},
        {0, false, 0, 0},    {0, true, 0, 1},  // dark default is free
    };
    for (const Case& c : cases) {
        engine::MemoryPreferenceStore prefs;
        const int candidate = ThemeCandidate(c.current, c.dark);
        WriteItem(prefs, Keys::itemTypeTheme, candidate, c.ownedCount);
        EXPECT_EQ(ThemeTarget(prefs, kShippedPrices, c.current, c.dark), c.expected)
            << "from " << c.current << (c.dark ? " to dark" : " to light");
    }
}

TEST(ThemeCatalogueTest, TheSwitchJudgesOwnershipByThePricesItIsGiven) {
    engine::MemoryPreferenceStore prefs;
    WriteItem(prefs, Keys::itemTypeTheme, 3, 1);
    std::array<std::int32_t, kThemeCount> prices = kShippedPrices;
    EXPECT_EQ(ThemeTarget(prefs, prices, 2, true), 1) << "one video of three";
    prices[3] = 1;
    EXPECT_EQ(ThemeTarget(prefs, prices, 2, true), 3) << "a shop where it costs one video";
    EXPECT_EQ(ThemeTarget(prefs, std::span<const std::int32_t>(), 2, true), 1)
        << "a theme the shop does not price is not owned";
}

TEST(ThemeCatalogueTest, NightRunsFromSixInTheEveningToSixInTheMorning) {
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(IsNightHour(hour), hour <= 5 || hour >= 18) << hour;
        EXPECT_EQ(ThemeTypeByHour(hour), IsNightHour(hour) ? 1 : 0) << hour;
    }
}

TEST(ThemeCatalogueTest, EachThemeHasItsSceneryShadeNameAndPictures) {
    std::set<std::string_view> suffixes;
    for (int theme = 0; theme < kThemeCount; ++theme) {
        const std::string_view suffix = ThemeEventSuffix(theme);
        EXPECT_EQ(suffix.substr(0, 2), IsDarkTheme(theme) ? "D_" : "L_") << theme;
        suffixes.insert(suffix);
        EXPECT_EQ(SceneryName(theme), SceneryName(theme ^ 1)) << "both shades of a scenery";
    }
    EXPECT_EQ(suffixes.size(), static_cast<std::size_t>(kThemeCount));
    EXPECT_EQ(SceneryName(0), "Meadow");
    EXPECT_EQ(SceneryName(9), "City");
    EXPECT_EQ(ThemeEventSuffix(7), "D_FOREST");
    EXPECT_EQ(SceneryName(kThemeCount), "Theme");
    EXPECT_EQ(ThemeEventSuffix(-1), "");
    EXPECT_EQ(BackgroundRole(3), "background/3");
    EXPECT_EQ(LoadingRole(8), "loading/8");
}

}  // namespace
}  // namespace state
