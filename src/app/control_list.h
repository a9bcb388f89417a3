#pragma once
// The names of the controls a script presses and the state dump lists, each
// written once: the plain ones, the rating stars, the lessons of "How to
// play" and the settings switches
// (their names are the switch table's). The shop's rows ("buy TYPE ID",
// "select TYPE ID") are as many as the scene builds. Header-only, so the
// script language checks its lines without the game.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "play/lessons.h"
#include "services/switch_settings.h"

namespace app {

// The controls named by one word, in the order a dump lists them.
inline constexpr std::array<std::string_view, 25> kPlainControls{
    "undo",       "hint",       "addbough",       "reload",        "setting",
    "shop",       "goldbar",    "next",           "doublecoin",    "gift",
    "ratenow",    "close-rate", "close-setting",  "close-victory", "close-nointernet",
    "privacy",    "hideui",     "shop-darktheme", "close-shop",    "tab-boughs",
    "tab-themes", "close-ad",   "howto",          "close-howto",   "end-lesson"};

// The rating popup's stars, "star 1" to "star kStars".
inline constexpr int kStars = 5;
// The "How to play" page's lessons, "lesson 1" to "lesson kLessons".
inline constexpr int kLessons = play::kLessonLevels;

// "switch music", "switch sfx", ... in the switch table's order.
inline std::vector<std::string> SwitchControls() {
    std::vector<std::string> names;
    for (const services::SwitchSetting& setting : services::kSwitchSettings)
        names.push_back("switch " + std::string(setting.name));
    return names;
}

}  // namespace app
