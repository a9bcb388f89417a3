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

// The clock is set before the start so that the date does not depend on the day the test runs. The
// six seconds let the loading finish, so that the lines after it find the playing scene.
constexpr const char* kStart = "clock 2026-12-23 09:00:00\nstart\nwait 6\n";

TEST_F(ScreensScenario, EachSwitchSavesItsKeyActsLiveAndLogsItsEvent) {
    const std::vector<json> d = Run(std::string(kStart) +
                                    "press setting\nwait 0.5\ndump\n"
                                    "press switch music\npress switch sfx\npress switch vibrate\n"
                                    "dump\n"
                                    "press switch vibrate\npress close-setting\nwait 0.5\n"
                                    "tap-bough 1\ntap-bough 2\nwait 4\ndump\n"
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
    const std::vector<json> d =
        Run("clock 2026-12-23 19:30:00\n"
            "pref-int current_theme_type 2\npref-int item1_2 1\npref-int item1_3 3\n"  // beach,
                                                                                       // both owned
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

// Level 1 of two_colours.json won, and the board of its level 3 (the undo
// lesson there does not stop the moves).
constexpr const char* kWinLevelOne =
    "tap-bough 1\ntap-bough 2\nwait 3\ntap-bough 1\ntap-bough 0\nwait 8\n";
// Taps go in pairs, the bough to take from and then the one to land on: 0 to 2, 1 to 3, 0 to 3, 1
// to 2, and the same four again, which empties boughs 0 and 1. The last wait is longer than the
// others to leave time for what follows the win.
constexpr const char* kWinLevelThreeBoard =
    "tap-bough 0\ntap-bough 2\nwait 2\ntap-bough 1\ntap-bough 3\nwait 2\n"
    "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 1\ntap-bough 2\nwait 2\n"
    "tap-bough 0\ntap-bough 2\nwait 2\ntap-bough 1\ntap-bough 3\nwait 2\n"
    "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 1\ntap-bough 2\nwait 8\n";

TEST_F(ScreensScenario, TheRatingPopupRatesByMailAndShowsTheWinsCoinsWhenItMovesOn) {
    // A fresh scene has the popup due on reaching level 6: win level 1, jump
    // the saved level to 5 and win its board (past the document, record 3).
    const std::vector<json> d =
        Run(std::string(kStart) + kWinLevelOne + "pref-int current_level 5\npress next\nwait 6\n" +
            kWinLevelThreeBoard +
            "dump\n"
            "press star 4\nwait 0.5\ndump\n"
            "press ratenow\ndump\n"
            "press close-rate\nwait 1\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["panels"], json::array({"rate"}));
    EXPECT_EQ(d[0]["wallet"], 60) << "level 5's coins are saved with its win";
    EXPECT_EQ(d[0]["buttons"]["goldbar"]["text"], "30") << "and not shown yet";
    EXPECT_EQ(d[0]["prefs"]["current_level"], 6);
    EXPECT_EQ(d[0]["buttons"]["ratenow"]["interactable"], false) << "no star chosen yet";
    EXPECT_EQ(d[1]["buttons"]["ratenow"]["interactable"], true);
    EXPECT_EQ(d[2]["urls"],
              json::array({"mailto:feedback@plumora.example?subject=Feedback%20about%20Plumora"
                           "&body=Tell%20us%20the%20problems%20that%20you%20are%20facing%3f"}));
    EXPECT_EQ(d[2]["panels"], json::array({"rate"})) << "rating leaves the popup open";
    EXPECT_EQ(d[3]["panels"], json::array());
    EXPECT_EQ(d[3]["level"], 6);
    EXPECT_EQ(d[3]["label"], "LEVEL 6");
    EXPECT_EQ(d[3]["wallet"], 60) << "nothing more paid when the popup moved on";
    EXPECT_EQ(d[3]["buttons"]["goldbar"]["text"], "60") << "the win's coins shown then";
}

TEST_F(ScreensScenario, TheLastLevelWonGoesOnPastTheLessonsUnderItsOwnNumber) {
    const std::vector<json> d =
        Run("clock 2026-12-23 09:00:00\npref-int current_level 3\n"
            "start\nwait 6\n" +
            std::string(kWinLevelThreeBoard) + "dump\npress next\nwait 3\ndump\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["panels"], json::array({"victory"}));
    EXPECT_EQ(d[0]["prefs"]["current_level"], 4);
    EXPECT_EQ(d[1]["level"], 4);
    EXPECT_EQ(d[1]["label"], "LEVEL 4");
    // Record 2's board (the last fifth, at least two records), not level 3's again.
    EXPECT_EQ(d[1]["map"][0], json::array({1, 0, 0, 0}));
    EXPECT_EQ(d[1]["map"][1], json::array({0, 1, 1, 1}));
}

TEST_F(ScreensScenario, TheCleanViewHidesTheButtonsAndTheSecondPressBringsThemBack) {
    const std::vector<json> d =
        Run("clock 2026-12-23 09:00:00\npref-int current_level 6\n"
            "start\nwait 6\npress hideui\ndump\npress hideui\ndump\n"
            "press hideui\npress setting\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    for (const char* name : {"undo", "hint", "addbough", "reload", "shop"}) {
        EXPECT_EQ(d[0]["buttons"][name]["shown"], false) << name;
        EXPECT_EQ(d[1]["buttons"][name]["shown"], true) << name;
    }
    EXPECT_EQ(d[0]["buttons"]["hideui"]["shown"], true);
    // The gear stays in sight, see-through, and its "!" fades with it.
    const json& gear = d[0]["buttons"]["setting"];
    EXPECT_EQ(gear["interactable"], true) << "see-through but pressable";
    ASSERT_TRUE(gear["opacity"].is_number());
    EXPECT_GT(gear["opacity"].get<double>(), 0.2);
    EXPECT_LT(gear["opacity"].get<double>(), 0.8);
    EXPECT_EQ(gear["attention"], gear["opacity"]) << "the badge is part of the gear";
    EXPECT_EQ(d[1]["buttons"]["setting"]["opacity"], 1.0);
    EXPECT_EQ(d[1]["buttons"]["setting"]["attention"], 1.0);
    EXPECT_EQ(d[2]["panels"], json::array({"setting"})) << "the see-through gear opens settings";
    EXPECT_TRUE(d[2]["buttons"]["setting"]["attention"].is_null()) << "pressed once: no more \"!\"";
}

TEST_F(ScreensScenario, TheSettingsDarkThemeSwitchFollowsAThemeChangedInTheShop) {
    // Settings seen once by day (light), then the shop's moon turns the night on.
    const std::vector<json> d = Run(std::string(kStart) +
                                    "press setting\nwait 0.5\ndump\npress close-setting\nwait 0.5\n"
                                    "press shop\nwait 0.5\npress shop-darktheme\npress close-shop\n"
                                    "wait 0.5\npress setting\nwait 0.5\ndump\n"
                                    "press switch darktheme\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["theme"], 0);
    EXPECT_EQ(d[0]["buttons"]["switch darktheme"]["on"], false);
    EXPECT_EQ(d[1]["theme"], 1) << "the moon chose the dark meadow";
    EXPECT_EQ(d[1]["prefs"]["darktheme"], 1);
    EXPECT_EQ(d[1]["buttons"]["switch darktheme"]["on"], true) << "it shows the night it is";
    EXPECT_EQ(d[2]["theme"], 0) << "pressed, the switch brings the day back";
    EXPECT_EQ(d[2]["prefs"]["darktheme"], 0);
    EXPECT_EQ(d[2]["buttons"]["switch darktheme"]["on"], false);
    EXPECT_EQ(d[2]["buttons"]["shop-darktheme"]["on"], false);
}

TEST_F(ScreensScenario, TheAudioKeysReadTheSameForWhatPlaysAndWhatTheSwitchesShow) {
    // Only 1 is on: a stored 2 (a store edited by hand) is off for both.
    for (const int stored : {0, 1, 2}) {
        const std::string v = std::to_string(stored);
        const std::vector<json> d =
            Run("clock 2026-12-23 09:00:00\npref-int audio_music " + v + "\npref-int audio_sfx " +
                v + "\npref-int audio_vibrate " + v + "\nstart\nwait 6\n" +
                "press setting\nwait 0.5\ndump\npress close-setting\nwait 0.5\n" + kWinLevelOne +
                "dump\n");
        ASSERT_EQ(d.size(), 2u);
        const bool on = stored == 1;
        for (const char* name : {"switch music", "switch sfx", "switch vibrate"}) {
            EXPECT_EQ(d[0]["buttons"][name]["on"], on) << name << " with " << stored;
        }
        EXPECT_EQ(d[1]["music"], on) << stored;
        EXPECT_EQ(d[1]["sounds"].empty(), !on) << stored;
        EXPECT_EQ(d[1]["vibrations"].empty(), !on) << "the win's pulse, " << stored;
    }
}

// The no-internet panel opens on top of the settings, so closing it must leave the settings panel
// up. The last press then shows that the same button opens the page once the network is back, with
// no restart needed.
TEST_F(ScreensScenario, WithoutNetworkThePrivacyPageShowsTheNoInternetPanel) {
    const std::vector<json> d = Run(std::string(kStart) +
                                    "network off\npress setting\nwait 0.5\npress privacy\ndump\n"
                                    "press close-nointernet\nwait 0.5\ndump\n"
                                    "network on\npress privacy\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["panels"], json::array({"setting", "noInternet"}));
    EXPECT_EQ(d[0]["urls"], json::array());
    EXPECT_EQ(d[1]["panels"], json::array({"setting"}));
    EXPECT_EQ(d[2]["urls"], json::array({"https://plumora.example/privacy"}));
}

// The field is tried with text, with a number that has no level and with a real level, and then in
// a game without the noAds setting.
TEST_F(ScreensScenario, TheDeveloperFieldExistsOnlyInTheAdFreeBuild) {
    testing::ScratchFolder folder;
    HeadlessOptions adFree = testing::SmallGame();
    adFree.settings = folder.Write("settings.json", R"({"noAds": true})");
    const std::string script = std::string(kStart) +
                               "type-level abc\nwait 0.1\ndump\ntype-level 9\nwait 0.1\ndump\n"
                               "type-level 2\nwait 3\ndump\n";
    const std::vector<json> d = Run(script, adFree);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["label"], "LEVEL 1") << "not a number: nothing happens";
    EXPECT_EQ(d[1]["label"], "LEVEL 1") << "no level 9: nothing changes";
    EXPECT_EQ(d[1]["messages"], json::array({"No level 9"}));
    EXPECT_EQ(d[2]["label"], "LEVEL 2");
    EXPECT_EQ(d[2]["map"][0], json::array({1, 0, 0, 0}));
    // A typed level changes the board and the label only. The level counted as being played stays
    // 1 and nothing is saved, so trying out a level does not disturb the player's progress.
    EXPECT_EQ(d[2]["level"], 1) << "the level being played is kept";
    EXPECT_EQ(d[2]["prefs"].count("current_level"), 0u);

    // Without the field the command is still a valid script line: the run ends normally, the label
    // stays as it was, and the reason goes to the error output.
    const testing::RunResult plain = testing::RunText(std::string(kStart) + "type-level 2\ndump\n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.Dumps().at(0)["label"], "LEVEL 1");
    EXPECT_NE(plain.err.find("no developer level field"), std::string::npos) << plain.err;
}

TEST_F(ScreensScenario, ATapThatMovesNoBirdRecordsAndPlaysNothing) {
    // Level 1 takes any second tap; the full first left bough takes none.
    const std::vector<json> d =
        Run(std::string(kStart) + "tap-bough 2\ntap-bough 1\nwait 3\ndump\n");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["steps"], json::array());
    for (const json& sound : d[0]["sounds"]) EXPECT_NE(sound, "fly 0 bird");
}

// Level 3's first move may leave no move: the undo lesson's hand stays, as
// undo is the way out. Once the lesson is done, the same dead end points at
// the restart, the extra bough not being offered yet.
TEST_F(ScreensScenario, TheDeadEndHandPointsAtTheRestartWhereTheExtraBoughIsNotOffered) {
    HeadlessOptions shipped;  // the lessons of the shipped collection
    shipped.size = {540, 1080};
    const std::vector<json> d =
        Run("clock 2026-12-23 09:00:00\npref-int current_level 3\nstart\nwait 6\n"
            "tap-bough 2\ntap-bough 3\nwait 3\ndump\n"
            "press undo\nwait 3\ntap-bough 2\ntap-bough 3\nwait 3\ndump\n",
            shipped);
    ASSERT_EQ(d.size(), 2u);
    ASSERT_EQ(d[0]["messages"], json::array({"No More Move!"}));
    EXPECT_EQ(d[0]["hand"], "undo");
    ASSERT_EQ(d[1]["messages"], json::array({"No More Move!"}));
    EXPECT_EQ(d[1]["buttons"]["addbough"]["shown"], false);
    EXPECT_EQ(d[1]["hand"], "reload");
}

// The dumps fall before the press, 0.1 s after it and 0.6 s after it. The middle one catches the
// panel still closing, and the last one finds level 2 with level 1's coins paid once.
TEST_F(ScreensScenario, TheVictoryPanelsCloseGoesOnToTheNextLevel) {
    const std::vector<json> d = Run(std::string(kStart) + kWinLevelOne +
                                    "dump\npress close-victory\nwait 0.1\ndump\nwait 0.5\ndump\n");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["buttons"]["close-victory"]["interactable"], true);
    EXPECT_EQ(d[1]["panels"], json::array({"victory"})) << "closing takes its animation's time";
    EXPECT_EQ(d[2]["panels"], json::array());
    EXPECT_EQ(d[2]["level"], 2);
    EXPECT_EQ(d[2]["wallet"], 30);
}

TEST_F(ScreensScenario, AVideoAskedForOfflineSaysThereIsNoInternet) {
    HeadlessOptions shipped;
    shipped.size = {540, 1080};
    const std::vector<json> d =
        Run("clock 2026-12-23 09:00:00\npref-int current_level 7\npref-int first_open 1\n"
            "pref-string FirstOpen Done\npref-int hint 0\nnetwork off\nfill rewarded off\n"
            "start\nwait 6\npress hint\nwait 0.1\ndump\n",
            shipped);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["messages"], json::array({"No internet access!"}));
    EXPECT_EQ(Names(d[0]["events"]).back(), "VIDEO_REWARD_ERROR_NO_INTERNET");
    EXPECT_TRUE(d[0]["ad"].is_null());
}

}  // namespace
}  // namespace app
