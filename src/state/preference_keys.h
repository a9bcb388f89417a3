#pragma once
// Every key the game keeps in the preference store, named once, with its kind
// and the default a read gives when the key is absent. Game code reads and
// writes through these names (see preferences.h), never through literals.
// Booleans are stored as the integers 0 and 1. Nothing ever deletes a key.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace state {

enum class KeyKind { integer, boolean, text };

inline constexpr std::int32_t kStoredMax = std::numeric_limits<std::int32_t>::max();

// What the "undo" and "hint" counters are set to on the first run and by
// every refill.
inline constexpr std::int32_t kBoosterStock = 3;

// A stored integer outside [minValue, maxValue] reads as the nearest bound
// (a store cut short or edited by hand must not strand the player).
struct IntKey {
    std::string_view name;
    std::int32_t defaultValue;
    std::int32_t minValue = 0;
    std::int32_t maxValue = kStoredMax;
};

struct BoolKey {
    std::string_view name;
    bool defaultValue;
};

// A text reads as the empty string when absent.
struct StringKey {
    std::string_view name;
};

// A key whose presence alone carries the meaning; `kind` is what is written.
struct MarkerKey {
    std::string_view name;
    KeyKind kind;
};

struct Keys {
    static constexpr IntKey currentLevel{"current_level", 1, 1};
    // The rating schedule alone reads the level with this default.
    static constexpr std::int32_t currentLevelRatingDefault = 0;
    static constexpr IntKey currentGold{"current_gold", 0};
    static constexpr IntKey hint{"hint", 0};
    static constexpr IntKey undo{"undo", 0};
    static constexpr MarkerKey firstOpen{"first_open", KeyKind::integer};  // written as 1
    static constexpr MarkerKey firstOpenAd{"FirstOpen", KeyKind::text};    // written as "Done"
    static constexpr std::string_view firstOpenAdDone = "Done";
    static constexpr BoolKey darkTheme{"darktheme", false};
    // Absent at loading: chosen by the clock (theme_catalogue.h); elsewhere 0.
    static constexpr IntKey currentThemeType{"current_theme_type", 0};
    static constexpr IntKey currentBoughType{"current_bough_type", 0};
    static constexpr BoolKey audioMusic{"audio_music", true};
    static constexpr BoolKey audioSfx{"audio_sfx", true};
    static constexpr BoolKey audioVibrate{"audio_vibrate", true};
    // The hint plays the first move of a shortest win and draws it first.
    static constexpr BoolKey showWay{"show_way", false};
    static constexpr MarkerKey firstOpenSetting{"first_open_setting", KeyKind::integer};
    static constexpr MarkerKey firstClickSetting{"firstClickSetting", KeyKind::integer};
    static constexpr IntKey numGift{"num_gift", 0, 0, 5};     // gifts taken on currentDate
    static constexpr StringKey currentDate{"current_date"};   // "yyyy/MM/dd"
    static constexpr IntKey timeShowAoa{"time_show_aoa", 0};  // app-open ads on lastdayAoa
    static constexpr StringKey lastdayAoa{"lastday_aoa"};     // "dd/MM/yy"
    static constexpr BoolKey noAds{"noAds", false};           // read only: no code path writes it
    static constexpr StringKey firebaseToken{"firebase_token"};  // presence gates a refresh

    // Per shop item: videos watched toward it, or its price once bought.
    static constexpr std::string_view itemPrefix = "item";
    static constexpr std::int32_t itemDefault = 0;
    static constexpr std::int32_t itemMin = 0;
    static constexpr std::int32_t itemTypeBoughSkin = 0;
    static constexpr std::int32_t itemTypeTheme = 1;

    // Every fixed key name with its kind (the item keys are built, see ItemKey).
    static constexpr std::array<std::pair<std::string_view, KeyKind>, 21> all{{
        {currentLevel.name, KeyKind::integer},
        {currentGold.name, KeyKind::integer},
        {hint.name, KeyKind::integer},
        {undo.name, KeyKind::integer},
        {firstOpen.name, firstOpen.kind},
        {firstOpenAd.name, firstOpenAd.kind},
        {darkTheme.name, KeyKind::boolean},
        {currentThemeType.name, KeyKind::integer},
        {currentBoughType.name, KeyKind::integer},
        {audioMusic.name, KeyKind::boolean},
        {audioSfx.name, KeyKind::boolean},
        {audioVibrate.name, KeyKind::boolean},
        {showWay.name, KeyKind::boolean},
        {firstOpenSetting.name, firstOpenSetting.kind},
        {firstClickSetting.name, firstClickSetting.kind},
        {numGift.name, KeyKind::integer},
        {currentDate.name, KeyKind::text},
        {timeShowAoa.name, KeyKind::integer},
        {lastdayAoa.name, KeyKind::text},
        {noAds.name, KeyKind::boolean},
        {firebaseToken.name, KeyKind::text},
    }};
};

// "item" + type + "_" + id: bough skin 3 is "item0_3", theme 2 "item1_2".
std::string ItemKey(std::int32_t itemType, std::int32_t itemId);

// The day texts of the two day keys; a new day is any text that differs.
std::string GiftDayText(int year, int month, int day);  // "yyyy/MM/dd" for currentDate
std::string AoaDayText(int year, int month, int day);   // "dd/MM/yy" for lastdayAoa

}  // namespace state
