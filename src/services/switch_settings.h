#pragma once
// The settings switches, each written once: the name a switch goes by (its
// object is "switch_" + name, a script presses "switch " + name), the saved key
// it shows and changes, what a change does at once, and the events it logs.
// Header-only, so the script language can list the names without the game.

#include <array>
#include <string_view>

#include "state/preference_keys.h"

namespace services {

enum class SwitchEffect {
    music,      // the background music stops and starts
    sounds,     // sound effects go silent
    vibration,  // a short pulse when switched on
    darkTheme,  // the theme takes the asked shade (the switching rule)
    showWay,    // nothing at once: the hint reads the key at each press
};

struct SwitchSetting {
    std::string_view name;
    const state::BoolKey* key;
    SwitchEffect effect;
    std::string_view eventOn;
    std::string_view eventOff;
};

inline constexpr std::array<SwitchSetting, 5> kSwitchSettings{{
    {"music", &state::Keys::audioMusic, SwitchEffect::music, "BTN_MUSIC_ON", "BTN_MUSIC_OFF"},
    {"sfx", &state::Keys::audioSfx, SwitchEffect::sounds, "BTN_SOUND_ON", "BTN_SOUND_OFF"},
    {"vibrate", &state::Keys::audioVibrate, SwitchEffect::vibration, "BTN_VIBRATE_ON",
     "BTN_VIBRATE_OFF"},
    {"darktheme", &state::Keys::darkTheme, SwitchEffect::darkTheme, "BUTTON_DARKTHEME",
     "BUTTON_LIGHTTHEME"},
    {"showway", &state::Keys::showWay, SwitchEffect::showWay, "BTN_SHOW_WAY_ON",
     "BTN_SHOW_WAY_OFF"},
}};

// The setting of each effect (the table has one of each).
constexpr const SwitchSetting& SwitchSettingFor(SwitchEffect effect) {
    for (const SwitchSetting& setting : kSwitchSettings) {
        if (setting.effect == effect) return setting;
    }
    return kSwitchSettings.front();
}

// The setting of that name; nullptr for a name outside the table, which
// controls nothing.
constexpr const SwitchSetting* SwitchSettingNamed(std::string_view name) {
    for (const SwitchSetting& setting : kSwitchSettings) {
        if (setting.name == name) return &setting;
    }
    return nullptr;
}

}  // namespace services
