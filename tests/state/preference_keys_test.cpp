#include <gtest/gtest.h>

#include <set>
#include <string>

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
}

TEST(PreferenceKeysTest, MarkersAreWrittenInTheirOwnKind) {
    engine::MemoryPreferenceStore store;
    Mark(store, Keys::firstOpen);
    Mark(store, Keys::firstOpenAd);
    EXPECT_EQ(store.GetInt("first_open", 0), 1);
    EXPECT_EQ(store.GetString("FirstOpen"), "Done");
    EXPECT_TRUE(Has(store, Keys::firstOpenAd));
}

TEST(PreferenceKeysTest, ItemKeysAreBuiltFromTypeAndId) {
    EXPECT_EQ(ItemKey(Keys::itemTypeBoughSkin, 3), "item0_3");
    EXPECT_EQ(ItemKey(Keys::itemTypeTheme, 2), "item1_2");
    EXPECT_EQ(ItemKey(1, 12), "item1_12");
    engine::MemoryPreferenceStore store;
    EXPECT_EQ(ReadItem(store, 0, 3), 0);
    WriteItem(store, 0, 3, 500);
    EXPECT_EQ(store.GetInt("item0_3", 0), 500);
    EXPECT_TRUE(IsItemOwned(store, 0, 3, 500)) << "exactly the price is owned";
    EXPECT_FALSE(IsItemOwned(store, 0, 3, 501));
    EXPECT_FALSE(IsItemOwned(store, 1, 3, 1)) << "the other type is another key";
}

TEST(PreferenceKeysTest, ThemeByClockIsDarkFromSixInTheEveningToSixInTheMorning) {
    const std::vector<std::pair<int, int>> hours = {{0, 1},  {5, 1},  {6, 0}, {12, 0},
                                                    {17, 0}, {18, 1}, {23, 1}};
    for (const auto& [hour, theme] : hours) EXPECT_EQ(ThemeTypeByHour(hour), theme) << hour;
}

TEST(PreferenceKeysTest, DayTextsFollowTheirPatterns) {
    EXPECT_EQ(GiftDayText(2026, 3, 7), "2026/03/07");
    EXPECT_EQ(AoaDayText(2026, 3, 7), "07/03/26");
    EXPECT_EQ(AoaDayText(2100, 12, 31), "31/12/00");
}

}  // namespace
}  // namespace state
