// Each key is its control: the same script with `key K` or with `press C`
// ends in the same state, and a key whose control is hidden or not
// interactable changes nothing at all.

#include <gtest/gtest.h>

#include "app/keyboard.h"
#include "headless_fixture.h"

namespace app {
namespace {

// Level 10 of the shipped levels, with boosters to spend and one hinted move
// played, so undo, hint, extra bough and restart are all on screen and live.
const std::string kMidLevel =
    "clock 2026-12-23 09:00:00\npref-int current_level 10\npref-int undo 3\n"
    "pref-int hint 3\npref-int current_gold 500\nstart\nwait 6\npress hint\nwait 4\n";
// Level 1 of the small test document won: the victory panel is up.
const std::string kVictory =
    "clock 2026-12-23 09:00:00\nstart\nwait 6\ntap-bough 1\ntap-bough 2\nwait 3\n"
    "tap-bough 1\ntap-bough 0\nwait 8\n";
// Level 1 of the small document, its tutorial hand up: only restart is shown.
const std::string kTutorial = "clock 2026-12-23 09:00:00\nstart\nwait 6\n";

HeadlessOptions Shipped() {
    HeadlessOptions o;
    o.size = {540, 1080};
    return o;
}

struct KeyCase {
    const char* name;
    const std::string* setup;
    bool shipped;  // the shipped levels, else the small test document
    const char* key;
    const char* control;  // what the key stands for here; empty: nothing takes it
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Keys : public ::testing::TestWithParam<KeyCase> {};

nlohmann::json Last(const testing::RunResult& r) {
    const auto dumps = r.Dumps();
    return dumps.empty() ? nlohmann::json() : dumps.back();
}

TEST_P(Keys, AKeyDoesWhatItsControlDoesAndNothingWhenItCannot) {
    const KeyCase& c = GetParam();
    const HeadlessOptions options = c.shipped ? Shipped() : testing::SmallGame();
    const std::string after = "wait 2\ndump\n";
    const testing::RunResult keyed =
        testing::RunText(*c.setup + "key " + c.key + "\n" + after, options);
    const testing::RunResult untouched = testing::RunText(*c.setup + after, options);
    ASSERT_EQ(keyed.status, 0) << keyed.err;
    ASSERT_EQ(untouched.status, 0) << untouched.err;
    if (std::string(c.control).empty()) {
        EXPECT_EQ(Last(keyed), Last(untouched)) << "the key should have done nothing";
        EXPECT_NE(keyed.err.find("note: "), std::string::npos) << keyed.err;
        return;
    }
    const testing::RunResult pressed =
        testing::RunText(*c.setup + "press " + c.control + "\n" + after, options);
    ASSERT_EQ(pressed.status, 0) << pressed.err;
    EXPECT_EQ(Last(keyed), Last(pressed));
    EXPECT_NE(Last(keyed), Last(untouched)) << "the key should have changed something";
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, Keys,
    ::testing::Values(KeyCase{"u undoes", &kMidLevel, true, "u", "undo"},
                      KeyCase{"ctrl_z undoes", &kMidLevel, true, "ctrl+z", "undo"},
                      KeyCase{"h hints", &kMidLevel, true, "h", "hint"},
                      KeyCase{"b adds a bough", &kMidLevel, true, "b", "addbough"},
                      KeyCase{"r restarts", &kMidLevel, true, "r", "reload"},
                      KeyCase{"enter takes the next level", &kVictory, false, "enter", "next"},
                      KeyCase{"space takes the next level", &kVictory, false, "space", "next"},
                      // The victory panel's close button, which goes on to the next level.
                      KeyCase{"escape at the victory panel", &kVictory, false, "escape",
                              "close-victory"},
                      KeyCase{"h with the hint hidden", &kTutorial, false, "h", ""},
                      KeyCase{"u with undo hidden", &kTutorial, false, "u", ""},
                      KeyCase{"enter with no victory panel", &kMidLevel, true, "enter", ""},
                      KeyCase{"m with no music switch shown", &kMidLevel, true, "m", ""}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(Keys, EscapeWithNoPopupOpenIsTheSettingsButton) {
    const testing::RunResult none = testing::RunText(kTutorial + "key escape\nwait 1\ndump\n");
    ASSERT_EQ(none.status, 0) << none.err;
    const testing::RunResult setting =
        testing::RunText(kTutorial + "press setting\nwait 1\ndump\n");
    EXPECT_EQ(Last(none), Last(setting));
}

TEST(Keys, TheScriptKnowsEveryKeyAndRefusesOthers) {
    for (const std::string& key : KeyNames()) {
        const testing::RunResult r = testing::RunText("key " + key + "\n");
        EXPECT_EQ(r.status, 0) << key << ": " << r.err;
    }
    const testing::RunResult f11 = testing::RunText("start\nkey f11\n");
    EXPECT_NE(f11.err.find("belongs to the window"), std::string::npos) << f11.err;
    EXPECT_EQ(testing::RunText("key q\n").status, 2);
    EXPECT_EQ(testing::RunText("key\n").status, 2);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

bool PanelShown(const nlohmann::json& dump, const std::string& panel) {
    if (!dump.contains("panels") || !dump["panels"].is_array()) return false;
    for (const auto& p : dump["panels"]) {
        if (p == panel) return true;
    }
    return false;
}

TEST(Keys, OverTheSettingsPanelEscapeClosesItAndMFlipsTheMusic) {
    const std::string open = kMidLevel + "press setting\nwait 1.5\n";
    const testing::RunResult opened = testing::RunText(open + "dump\n", Shipped());
    ASSERT_EQ(opened.status, 0) << opened.err;
    if (!PanelShown(Last(opened), "setting")) {
        GTEST_SKIP() << "this build has no settings panel";
    }
    const testing::RunResult escaped =
        testing::RunText(open + "key escape\nwait 1.5\ndump\n", Shipped());
    const testing::RunResult closed =
        testing::RunText(open + "press close-setting\nwait 1.5\ndump\n", Shipped());
    EXPECT_EQ(Last(escaped), Last(closed));
    EXPECT_FALSE(PanelShown(Last(escaped), "setting"));

    const testing::RunResult keyed = testing::RunText(open + "key m\nwait 0.5\ndump\n", Shipped());
    const testing::RunResult flipped =
        testing::RunText(open + "press switch music\nwait 0.5\ndump\n", Shipped());
    EXPECT_EQ(Last(keyed), Last(flipped));
    EXPECT_NE(Last(keyed)["music"], Last(opened)["music"]);
}

}  // namespace
}  // namespace app
