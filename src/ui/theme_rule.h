#pragma once
// The theme numbering and the light/dark switching rule. Theme ids 0..9: the
// scenery is id / 2, odd ids are the dark shade. A theme counts as owned when
// its saved shop count ("item1_" + id) reaches its price in kThemePrice.

#include <array>
#include <cstdint>

namespace engine {
class PreferenceStore;
}

namespace ui {

inline constexpr int kThemeCount = 10;

// Theme prices by id (free default, videos for the beach, coins for the rest);
// entries past the ten themes belong to no theme. The dark beach takes three
// videos: its reward events count them ("THEME_REWARD_D_BEACH_01".."03"),
// which a one-video price would never reach. The shop's theme items must
// carry the same prices for a theme to count as owned in both places.
inline constexpr std::array<std::int32_t, 15> kThemePrice{
    0, 0, 1, 3, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

constexpr bool IsDarkTheme(int themeId) {
    return (themeId & 1) == 1;
}

// The other shade of theme `current` in the requested direction.
int ThemeCandidate(int current, bool isDark);
// The theme the switch lands on: the candidate if owned, else the default
// scenery in the requested shade.
int ThemeTarget(const engine::PreferenceStore& prefs, int current, bool isDark);
// Dark from 18:00 to 05:59.
bool IsNightHour(int hour);

}  // namespace ui
