// The settings panel, the rating popup, the clean view, the no-internet panel
// and the developer level field, played through the headless runner on the
// game's own scenes.

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace app {
namespace {

using nlohmann::json;

class ScreensScenario : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PLUMORA_HAVE_SCENES) GTEST_SKIP() << "the game's scenes are not part of this build";
    }
    static std::vector<json> Run(const std::string& script,
                                 const HeadlessOptions& options = testing::SmallGame()) {
        const testing::RunResult r = testing::RunText(script, options);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.Dumps();
    }
    static std::vector<std::string> Names(const json& events) {
        std::vector<std::string> names;
        for (const json& e : events) names.push_back(e["name"]);
        return names;
    }
};

constexpr const char* kStart = "clock 2026-12-23 09:00:00\nstart\nwait 6\n";

TEST_F(ScreensScenario, EachSwitchSavesItsKeyActsLiveAndLogsItsEvent) {
    const std::vector<json> d = Run(std::string(kStart) +
                                    "press setting\nwait 0.5\ndump\n"
                                    "press switch music\npress switch sfx\npress switch vibrate\n"
                                    "dump\n"
                                    "press switch vibrate\npress close-setting\nwait 0.5\n"
                                    "tap-bough 1\ntap-bough 2\nwait 3\ndump\n"
                                    "press setting\nwait 0.5\npress switch music\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["panels"], json::array({"setting"}));
    EXPECT_EQ(d[0]["music"], true);
    for (const char* name : {"switch music", "switch sfx", "switch vibrate", "switch darktheme",
                             "privacy", "close-setting"}) {
        EXPECT_EQ(d[0]["buttons"][name]["interactable"], true) << name;
    }
    EXPECT_EQ(d[1]["music"], false) << "music paused at once";
    EXPECT_EQ(d[1]["prefs"]["audio_music"], 0);
    EXPECT_EQ(d[1]["prefs"]["audio_sfx"], 0);
    EXPECT_EQ(d[1]["prefs"]["audio_vibrate"], 0);
    EXPECT_EQ(d[1]["vibrations"], json::array()) << "switching off vibrates nothing";
    EXPECT_EQ(Names(d[1]["events"]),
              (std::vector<std::string>{"BTN_MUSIC_OFF", "BTN_SOUND_OFF", "BTN_VIBRATE_OFF"}));

    EXPECT_EQ(d[2]["panels"], json::array()) << "closed by its cross";
    EXPECT_EQ(d[2]["prefs"]["audio_vibrate"], 1);
    EXPECT_EQ(d[2]["vibrations"], json::array({100})) << "one 100 ms sample on switching on";
    EXPECT_EQ(d[2]["steps"].size(), 2u) << "the move was played";
    EXPECT_EQ(d[2]["sounds"], json::array()) << "effects are off";

    EXPECT_EQ(d[3]["music"], true) << "music plays again";
    EXPECT_EQ(d[3]["prefs"]["audio_music"], 1);
}

TEST_F(ScreensScenario, TheDarkThemeSwitchKeepsTheSceneryWhenOwnedAndItsHandGoesAtTheFirstPress) {
    const std::vector<json> d = Run(
        "clock 2026-12-23 19:30:00\n"
        "pref-int current_theme_type 2\npref-int item1_2 1\npref-int item1_3 1\n"  // beach, both owned
        "pref-int item1_8 1000\n"  // light city bought, dark city not
        "start\nwait 6\npress setting\nwait 0.5\ndump\n"
        "press switch darktheme\ndump\n"
        "press switch darktheme\ndump\n"
        "pref-int current_theme_type 8\npress switch darktheme\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["theme"], 2);
    EXPECT_EQ(d[0]["prefs"]["darktheme"], 0) << "written from the saved theme at loading";
    EXPECT_EQ(d[0]["prefs"].count("first_open_setting"), 0u);
    EXPECT_EQ(d[1]["theme"], 3) << "the dark beach is owned";
    EXPECT_EQ(d[1]["prefs"]["current_theme_type"], 3);
    EXPECT_EQ(d[1]["prefs"]["darktheme"], 1);
    EXPECT_EQ(d[1]["prefs"]["first_open_setting"], 1) << "the hint hand is gone";
    EXPECT_EQ(Names(d[1]["events"]), std::vector<std::string>{"BUTTON_DARKTHEME"});
    EXPECT_EQ(d[2]["theme"], 2);
    EXPECT_EQ(d[2]["prefs"]["darktheme"], 0);
    EXPECT_EQ(Names(d[2]["events"]), std::vector<std::string>{"BUTTON_LIGHTTHEME"});
    EXPECT_EQ(d[3]["theme"], 1) << "dark city not bought: the dark default";
    EXPECT_EQ(d[3]["prefs"]["current_theme_type"], 1);
}

}  // namespace
}  // namespace app
