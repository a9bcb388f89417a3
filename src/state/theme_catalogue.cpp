#include "state/theme_catalogue.h"

#include <array>

#include "state/preferences.h"

namespace state {

namespace {

constexpr std::array<std::string_view, kSceneryCount> kSceneryNames{"Meadow", "Beach", "Waterfall",
                                                                    "Forest", "City"};

constexpr std::array<std::string_view, kThemeCount> kEventSuffixes{
    "L_DEFAULT",   "D_DEFAULT", "L_BEACH",  "D_BEACH", "L_WATERFALL",
    "D_WATERFALL", "L_FOREST",  "D_FOREST", "L_CITY",  "D_CITY"};

constexpr bool Known(int theme) {
    return theme >= 0 && theme < kThemeCount;
}

constexpr int kDefaultLight = 0;
constexpr int kDefaultDark = 1;

}  // namespace

std::string_view SceneryName(int theme) {
    return Known(theme) ? kSceneryNames[static_cast<std::size_t>(SceneryOf(theme))] : "Theme";
}

std::string_view ThemeEventSuffix(int theme) {
    return Known(theme) ? kEventSuffixes[static_cast<std::size_t>(theme)] : std::string_view();
}

std::string BackgroundRole(int theme) {
    return "background/" + std::to_string(theme);
}

std::string LoadingRole(int theme) {
    return "loading/" + std::to_string(theme);
}

bool IsNightHour(int hour) {
    return hour < 6 || hour > 17;
}

std::int32_t ThemeTypeByHour(int hour) {
    return IsNightHour(hour) ? kDefaultDark : kDefaultLight;
}

int ThemeCandidate(int current, bool isDark) {
    if (isDark) return current + 1;
    return current > 0 ? current - 1 : 0;
}

int ThemeTarget(const engine::PreferenceStore& prefs, std::span<const std::int32_t> prices,
                int current, bool isDark) {
    const int candidate = ThemeCandidate(current, isDark);
    const bool priced = candidate >= 0 && static_cast<std::size_t>(candidate) < prices.size();
    if (priced && IsItemOwned(prefs, Keys::itemTypeTheme, candidate,
                              prices[static_cast<std::size_t>(candidate)])) {
        return candidate;
    }
    return isDark ? kDefaultDark : kDefaultLight;
}

}  // namespace state
