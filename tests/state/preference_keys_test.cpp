#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "engine/log.h"

#include "engine/preference_store.h"
#include "state/preferences.h"

namespace state {
namespace {

// The saved names are a contract with every store already on a player's
// phone: a renamed key silently loses progress.
TEST(PreferenceKeysTest, NamesAreTheSavedLiterals) {
    const std::vector<std::pair<std::string_view, std::string_view>> names = {
        {Keys::currentLevel.name, "current_level"},
        {Keys::currentGold.name, "current_gold"},
        {Keys::hint.name, "hint"},
        {Keys::undo.name, "undo"},
        {Keys::firstOpen.name, "first_open"},
        {Keys::firstOpenAd.name, "FirstOpen"},
        {Keys::darkTheme.name, "darktheme"},
        {Keys::currentThemeType.name, "current_theme_type"},
        {Keys::currentBoughType.name, "current_bough_type"},
        {Keys::audioMusic.name, "audio_music"},
        {Keys::audioSfx.name, "audio_sfx"},
        {Keys::audioVibrate.name, "audio_vibrate"},
        {Keys::showWay.name, "show_way"},
        {Keys::firstOpenSetting.name, "first_open_setting"},
        {Keys::firstClickSetting.name, "firstClickSetting"},
        {Keys::numGift.name, "num_gift"},
        {Keys::currentDate.name, "current_date"},
        {Keys::timeShowAoa.name, "time_show_aoa"},
        {Keys::lastdayAoa.name, "lastday_aoa"},
        {Keys::noAds.name, "noAds"},
        {Keys::firebaseToken.name, "firebase_token"},
    };
    for (const auto& [key, literal] : names) EXPECT_EQ(key, literal);
    std::set<std::string_view> listed;
    for (const auto& [name, kind] : Keys::all) {
        EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
    }
    EXPECT_EQ(listed.size(), names.size());
}

TEST(PreferenceKeysTest, AFreshStoreReadsTheDefaults) {
    const engine::MemoryPreferenceStore store;
    EXPECT_EQ(Read(store, Keys::currentLevel), 1);
    EXPECT_EQ(Read(store, Keys::currentLevel, Keys::currentLevelRatingDefault), 0);
    EXPECT_EQ(Read(store, Keys::currentGold), 0);
    EXPECT_EQ(Read(store, Keys::hint), 0);
    EXPECT_EQ(Read(store, Keys::undo), 0);
    EXPECT_TRUE(Read(store, Keys::audioMusic));
    EXPECT_TRUE(Read(store, Keys::audioSfx));
    EXPECT_TRUE(Read(store, Keys::audioVibrate));
    EXPECT_FALSE(Read(store, Keys::darkTheme));
    EXPECT_FALSE(Read(store, Keys::showWay));
    EXPECT_FALSE(Read(store, Keys::noAds));
    EXPECT_EQ(Read(store, Keys::currentDate), "");
    EXPECT_FALSE(Has(store, Keys::firstOpen));
    EXPECT_FALSE(Has(store, Keys::darkTheme.name)) << "a read writes nothing";
}

TEST(PreferenceKeysTest, BooleansAreStoredAsZeroAndOne) {
    engine::MemoryPreferenceStore store;
    Write(store, Keys::audioMusic, false);
    Write(store, Keys::darkTheme, true);
    EXPECT_EQ(store.GetInt("audio_music", 7), 0);
    EXPECT_EQ(store.GetInt("darktheme", 7), 1);
    EXPECT_FALSE(Read(store, Keys::audioMusic));
    EXPECT_TRUE(Read(store, Keys::darkTheme));
    // Only 1 is on: the switches and the sound player read a stored 2 alike.
    for (const std::int32_t other : {2, -1}) {
        store.SetInt("audio_music", other);
        EXPECT_FALSE(Read(store, Keys::audioMusic)) << other;
    }
}

// A marker's type decides what is saved: the integer key gets 1 and the string key gets "Done".
TEST(PreferenceKeysTest, MarkersAreWrittenInTheirOwnKind) {
    engine::MemoryPreferenceStore store;
    Mark(store, Keys::firstOpen);
    Mark(store, Keys::firstOpenAd);
    EXPECT_EQ(store.GetInt("first_open", 0), 1);
    EXPECT_EQ(store.GetString("FirstOpen"), "Done");
    EXPECT_TRUE(Has(store, Keys::firstOpenAd));
}

// The key is "item", the type, an underscore and the id, with no padding: type 1 and id 12 give
// "item1_12".
TEST(PreferenceKeysTest, ItemKeysAreBuiltFromTypeAndId) {
    EXPECT_EQ(ItemKey(Keys::itemTypeBoughSkin, 3), "item0_3");
    EXPECT_EQ(ItemKey(Keys::itemTypeTheme, 2), "item1_2");
    EXPECT_EQ(ItemKey(1, 12), "item1_12");
    engine::MemoryPreferenceStore store;
    // An item never written reads as 0.
    EXPECT_EQ(ReadItem(store, 0, 3), 0);
    WriteItem(store, 0, 3, 500);
    EXPECT_EQ(store.GetInt("item0_3", 0), 500);
    // Ownership compares the saved value with the price: a saved 500 covers a price of 500 but not
    // 501.
    EXPECT_TRUE(IsItemOwned(store, 0, 3, 500)) << "exactly the price is owned";
    EXPECT_FALSE(IsItemOwned(store, 0, 3, 501));
    // 1 is the lowest price that an unset item, reading as 0, fails to cover.
    EXPECT_FALSE(IsItemOwned(store, 1, 3, 1)) << "the other type is another key";
}

// Keeps messages of Warning level only, so the counts below are not disturbed by information or
// errors.
class WarningLog : public engine::LogSink {
public:
    std::vector<std::string> warnings;
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    }
};

// A store cut short or edited by hand can hold anything; each read brings the
// value into its key's range and says which key it was.
TEST(PreferenceKeysTest, StoredValuesOutsideTheirRangeReadAsTheNearestBound) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const IntKey& key;
        std::int32_t stored;
        std::int32_t read;
    } cases[] = {
        {Keys::currentLevel, 0, 1},
        {Keys::currentLevel, -5, 1},
        {Keys::currentLevel, kMin, 1},
        {Keys::currentLevel, kMax, kMax},
        {Keys::currentGold, -30, 0},
        {Keys::currentGold, kMax, kMax},
        {Keys::hint, -1, 0},
        {Keys::undo, kMin, 0},
        {Keys::numGift, 6, 5},
        {Keys::numGift, -1, 0},
        {Keys::currentBoughType, -2, 0},
        {Keys::timeShowAoa, -7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key.name) + " = " + std::to_string(c.stored));
        engine::MemoryPreferenceStore store;
        store.SetInt(c.key.name, c.stored);
        WarningLog log;
        engine::ScopedLogSink capture(log);
        EXPECT_EQ(Read(store, c.key), c.read);
        if (c.read == c.stored) {
            EXPECT_TRUE(log.warnings.empty());
        } else {
            ASSERT_EQ(log.warnings.size(), 1u);
            EXPECT_NE(log.warnings[0].find("'" + std::string(c.key.name) + "'"), std::string::npos)
                << log.warnings[0];
        }
    }
    // The rating schedule's own default stands for an absent key only.
    engine::MemoryPreferenceStore store;
    EXPECT_EQ(Read(store, Keys::currentLevel, Keys::currentLevelRatingDefault), 0);
    store.SetInt(Keys::currentLevel.name, -3);
    EXPECT_EQ(Read(store, Keys::currentLevel, Keys::currentLevelRatingDefault), 1);
    store.SetInt(ItemKey(0, 2), -100);
    EXPECT_EQ(ReadItem(store, 0, 2), 0);
}

TEST(PreferenceKeysTest, SumsOfSavedValuesHoldAtTheInt32Bounds) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t a, b, sum;
    } cases[] = {{2, 3, 5},        {kMax - 5, 30, kMax}, {kMax, 1, kMax},
                 {kMin, -1, kMin}, {kMin + 1, -5, kMin}, {kMax, kMin, -1},
                 {-30, 30, 0}};
    for (const auto& c : cases) EXPECT_EQ(AddSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

// The two texts order their parts differently: year first with four digits for the gift, day first
// with a two-digit year for the other. 7 March would expose a swap of day and month, and 2100
// shows that the short year keeps its leading zero as "00".
TEST(PreferenceKeysTest, DayTextsFollowTheirPatterns) {
    EXPECT_EQ(GiftDayText(2026, 3, 7), "2026/03/07");
    EXPECT_EQ(AoaDayText(2026, 3, 7), "07/03/26");
    EXPECT_EQ(AoaDayText(2100, 12, 31), "31/12/00");
}

}  // namespace
}  // namespace state
