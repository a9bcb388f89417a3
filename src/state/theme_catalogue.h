#pragma once
// The ten background themes, each named once. A theme id is its scenery times
// two plus its shade: even ids are the light shade, odd ids the dark one, of
// the five sceneries (meadow, beach, waterfall, forest, city). Whatever shows,
// names, logs or switches a theme reads it here. The prices are not: they are
// the shop's theme rows in the scene settings, handed to ThemeTarget, so the
// shop and the dark-theme switch judge ownership by the same numbers.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace state {

inline constexpr int kThemeCount = 10;
inline constexpr int kSceneryCount = kThemeCount / 2;

constexpr int SceneryOf(int theme) {
    return theme / 2;
}
constexpr bool IsDarkTheme(int theme) {
    return (theme & 1) == 1;
}

// The scenery's name on its shop card ("Meadow"); "Theme" past the catalogue.
std::string_view SceneryName(int theme);
// What analytics events call the theme ("L_DEFAULT", "D_CITY"); empty past
// the catalogue.
std::string_view ThemeEventSuffix(int theme);
// The art manifest's roles of its pictures: the playing scene's background
// ("background/3", also the shop card's preview) and the loading scene's.
std::string BackgroundRole(int theme);
std::string LoadingRole(int theme);

// Dark from 18:00 to 05:59 (`hour` 0..23).
bool IsNightHour(int hour);
// The theme a first run gets by the clock: the default scenery, dark (1) at
// night, light (0) by day.
std::int32_t ThemeTypeByHour(int hour);

// The other shade of theme `current` in the requested direction.
int ThemeCandidate(int current, bool isDark);
// The theme the dark-theme switch lands on: the candidate if owned (its saved
// shop count reaches prices[candidate]), else the default scenery in the
// requested shade. A theme without a price counts as not owned.
int ThemeTarget(const engine::PreferenceStore& prefs, std::span<const std::int32_t> prices,
                int current, bool isDark);

}  // namespace state
