// The loading scene gives the first-run boosters, picks the first theme by the
// clock, and hands over to the playing scene once its bar is full.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/system_services.h"
#include "engine/ui/slider.h"
#include "model/level_document_reader.h"
#include "scene_fixture.h"
#include "state/preferences.h"
#include "ui/ui_manager.h"

namespace scenes::testing {
namespace {

std::string ReadAsset(const std::string& name) {
    std::ifstream file(std::filesystem::path(PLUMORA_ASSET_DIR) / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LoadingSceneTest : public SceneTest {
protected:
    void StartAt(int hour) {
        clockService.Set({2026, 12, 23, hour, 0, 0});
        world->services().localClock = &clockService;
        Load("Loading", {1080, 1920}, 1);
    }
    engine::SettableLocalClock clockService;
};

TEST_F(LoadingSceneTest, AFirstRunGetsThreeOfEachBoosterOnce) {
    StartAt(12);
    EXPECT_EQ(state::Read(prefs, state::Keys::undo), 3);
    EXPECT_EQ(state::Read(prefs, state::Keys::hint), 3);
    EXPECT_TRUE(state::Has(prefs, state::Keys::firstOpen));
}

TEST_F(LoadingSceneTest, ALaterRunKeepsTheCountersAsTheyWere) {
    state::Mark(prefs, state::Keys::firstOpen);
    state::Write(prefs, state::Keys::undo, 0);
    StartAt(12);
    EXPECT_EQ(state::Read(prefs, state::Keys::undo), 0);
    EXPECT_EQ(state::Read(prefs, state::Keys::hint), 0);
}

TEST_F(LoadingSceneTest, TheFirstThemeFollowsTheClock) {
    struct Case {
        int hour;
        int theme;
    };
    for (const Case c : {Case{5, 1}, Case{6, 0}, Case{17, 0}, Case{18, 1}}) {
        TearDown();
        world = std::make_unique<engine::World>();
        prefs = engine::MemoryPreferenceStore();
        SetUp();
        StartAt(c.hour);
        EXPECT_EQ(state::Read(prefs, state::Keys::currentThemeType), c.theme) << c.hour;
        EXPECT_EQ(state::Read(prefs, state::Keys::darkTheme), c.theme == 1) << c.hour;
    }
}

TEST_F(LoadingSceneTest, ASavedThemeWinsOverTheClock) {
    state::Write(prefs, state::Keys::currentThemeType, 7);
    StartAt(12);
    EXPECT_EQ(state::Read(prefs, state::Keys::currentThemeType), 7);
    EXPECT_TRUE(state::Read(prefs, state::Keys::darkTheme));
}

// 80 steps of 0.02 s and 21 of 0.015 s, each at least a whole frame: at 60 Hz
// the 0.02 s waits take two frames, so the playing scene comes after about 3 s.
TEST_F(LoadingSceneTest, TheFullBarSwitchesToThePlayingScene) {
    StartAt(12);
    RunSeconds(1.5);
    EXPECT_EQ(world->scenes().GetActiveScene().name, "Loading");
    engine::Slider* bar = world->FindObjectOfType<engine::Slider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->value(), 0.3f);
    EXPECT_LT(bar->value(), 0.8f);
    RunSeconds(2.0);
    EXPECT_EQ(world->scenes().GetActiveScene().name, "GamePlay");
    RunFrames(2);
    EXPECT_NE(ui::UIManager::instance, nullptr);
    EXPECT_TRUE(state::Has(prefs, state::Keys::firstOpenAd));
}

// Locating 2,000 levels takes about a millisecond: the bar's time pays it,
// not the first level load.
TEST_F(LoadingSceneTest, TheLevelRecordsAreLocatedWhileTheBarFills) {
    ASSERT_TRUE(model::LocateLevelRecords(R"({"levels": [{"no": 1}]})"));  // another document
    StartAt(12);
    const std::string shipped = ReadAsset("levels.json");
    ASSERT_FALSE(shipped.empty());
    EXPECT_FALSE(model::LevelRecordsLocated(shipped)) << "not before the first frame is shown";
    RunFrames(3);
    EXPECT_TRUE(model::LevelRecordsLocated(shipped));
    EXPECT_EQ(world->scenes().GetActiveScene().name, "Loading");
}

}  // namespace
}  // namespace scenes::testing
