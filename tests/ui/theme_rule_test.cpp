// The light/dark switch keeps the scenery when the other shade is owned, and
// falls back to the default scenery in the requested shade otherwise.

#include <gtest/gtest.h>

#include "engine/preference_store.h"
#include "state/preferences.h"
#include "ui/theme_rule.h"

namespace ui {
namespace {

TEST(ThemeRuleTest, TheSwitchLandsOnTheOwnedShadeOrTheDefault) {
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
        state::WriteItem(prefs, state::Keys::itemTypeTheme, candidate, c.ownedCount);
        EXPECT_EQ(ThemeTarget(prefs, c.current, c.dark), c.expected)
            << "from " << c.current << (c.dark ? " to dark" : " to light");
    }
}

TEST(ThemeRuleTest, NightRunsFromSixInTheEveningToSixInTheMorning) {
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(IsNightHour(hour), hour <= 5 || hour >= 18) << hour;
    }
}

}  // namespace
}  // namespace ui
