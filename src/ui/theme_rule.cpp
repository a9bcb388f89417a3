/*
 * Works out which theme a light or dark switch leads to. ThemeTarget takes the neighbour from
 * ThemeCandidate and accepts it only if the store shows it as owned.
 */
#include "ui/theme_rule.h"

#include "state/preferences.h"

namespace ui {

int ThemeCandidate(int current, bool isDark) {
    if (isDark) return current + 1;
    // Going light turns 3 into 2, and 0 stays 0 instead of becoming negative.
    return current > 0 ? current - 1 : 0;
}

int ThemeTarget(const engine::PreferenceStore& prefs, int current, bool isDark) {
    const int candidate = ThemeCandidate(current, isDark);
    // Tested before the price lookup, so an id beyond the table falls back to the default pair, 0
    // or 1.
    const bool known = candidate >= 0 && candidate < static_cast<int>(kThemePrice.size());
    if (known && state::IsItemOwned(prefs, state::Keys::itemTypeTheme, candidate,
                                    kThemePrice[static_cast<std::size_t>(candidate)])) {
        return candidate;
    }
    return isDark ? 1 : 0;
}

bool IsNightHour(int hour) {
    return hour < 6 || hour > 17;
}

}  // namespace ui
