// Every screen at every shape the game is checked at, as the renderer would
// draw it: each text fits its box at the size it is drawn (measured with the
// game's own font, so a longer word or number that runs out of its pill or
// button fails), and each control a player can press is a 48 dp target.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_host.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "headless_fixture.h"
#include "platform/sdl/headless_frame.h"
#include "platform/sdl/text_cache.h"
#include "scenes/layout.h"

namespace app {
namespace {

// The reference canvas is a phone of about 415 x 738 dp; a squatter screen
// is a larger device, so a dp is what the canvas gets when it fits the screen.
float PixelsPerDp(engine::ScreenSize s) {
    const float fit = std::min(static_cast<float>(s.width) / scenes::layout::kUiReference.x,
                               static_cast<float>(s.height) / scenes::layout::kUiReference.y);
    return fit * scenes::layout::kMinTouchTarget / 48.0f;
}

struct Screen {
    const char* name;
    bool noAds;
    const char* panel;  // the panel the dump lists once it shows; nullptr: none
    std::string script;
};

constexpr const char* kStart = "start\nwait 6\n";
constexpr const char* kWinLevelOne =
    "tap-bough 1\ntap-bough 2\nwait 3\ntap-bough 1\ntap-bough 0\nwait 8\n";
// Past the two-level document, level 5 replays its third board.
constexpr const char* kWinLevelFive =
    "pref-int current_level 5\npress next\nwait 6\n"
    "tap-bough 0\ntap-bough 2\nwait 2\ntap-bough 1\ntap-bough 3\nwait 2\n"
    "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 1\ntap-bough 2\nwait 2\n"
    "tap-bough 0\ntap-bough 2\nwait 2\ntap-bough 1\ntap-bough 3\nwait 2\n"
    "tap-bough 0\ntap-bough 3\nwait 2\ntap-bough 1\ntap-bough 2\nwait 8\n";
constexpr const char* kHowTo = "press setting\nwait 1\npress howto\nwait 1.5\n";

// The level and the wallet at their longest likely values.
const Screen kScreens[] = {
    {"play", false, nullptr,
     std::string("pref-int current_level 2001\npref-int current_gold 1234567\n") + kStart},
    {"settings", false, "setting", std::string(kStart) + "press setting\nwait 1.5\n"},
    {"settings, ad-free", true, "setting", std::string(kStart) + "press setting\nwait 1.5\n"},
    {"no internet", false, "noInternet",
     std::string(kStart) + "network off\npress setting\nwait 1\npress privacy\nwait 1.5\n"},
    {"shop boughs", false, "shop",
     std::string("pref-int current_gold 99999\n") + kStart + "press shop\nwait 1.5\n"},
    {"shop themes", false, "shop",
     std::string(kStart) + "press shop\nwait 1\npress tab-themes\nwait 1\n"},
    {"how to play", false, "howto", std::string(kStart) + kHowTo},
    {"how to play, in a lesson", false, "howto",
     std::string(kStart) + kHowTo + "press lesson 3\nwait 3\n" + kHowTo},
    {"victory", false, "victory", std::string(kStart) + kWinLevelOne},
    {"rating", false, "rate", std::string(kStart) + kWinLevelOne + kWinLevelFive},
};

std::string ScriptOf(const Screen& screen) {
    return "clock 2026-12-23 10:00:00\nfill appopen off\nfill interstitial off\n" + screen.script +
           "dump\n";
}

class LayoutAudit : public ::testing::TestWithParam<engine::ScreenSize> {
protected:
    // Plays the screen's script on a fresh game; the world then holds its last frame.
    std::unique_ptr<HeadlessHost> Play(const Screen& screen, std::string& dump) {
        test_support::ResetGame();
        HeadlessOptions options = testing::SmallGame();
        options.size = GetParam();
        options.noAds = screen.noAds;
        auto host = std::make_unique<HeadlessHost>(options, PLUMORA_ASSET_DIR);
        std::string error;
        EXPECT_TRUE(host->RegisterGame(error)) << error;
        const ParseResult parsed = ParseScript(ScriptOf(screen));
        const auto* commands = std::get_if<std::vector<Command>>(&parsed);
        EXPECT_NE(commands, nullptr);
        std::ostringstream out;
        std::ostringstream err;
        if (commands != nullptr) {
            EXPECT_TRUE(RunCommands(*host, *commands, out, err)) << err.str();
        }
        dump = out.str();
        return host;
    }
};

TEST_P(LayoutAudit, EveryTextFitsItsBoxAndEveryControlIsAFingerWide) {
    const engine::ScreenSize size = GetParam();
    platform::HeadlessFrame frame(std::filesystem::path(PLUMORA_ASSET_DIR) / "art");
    ASSERT_TRUE(frame.Prepare(size));
    platform::TextCache& texts = *frame.texts();
    const float minTarget = 48.0f * PixelsPerDp(size);

    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        std::string dump;
        const std::unique_ptr<HeadlessHost> host = Play(screen, dump);
        engine::World& world = host->world();
        // The screen the script meant to reach is there (its panel is listed).
        if (screen.panel != nullptr) {
            EXPECT_NE(dump.find(std::string("\"") + screen.panel + "\""), std::string::npos)
                << dump;
        }

        int measured = 0;
        for (const engine::DrawItem& item : world.drawList().items()) {
            if (item.kind != engine::DrawKind::Text || !(item.text.box.x > 0.0f)) continue;
            const platform::TextTexture t = texts.Get(item.text);
            if (t.texture == nullptr) continue;
            ++measured;
            EXPECT_LE(static_cast<float>(t.width), item.text.box.x + 1.0f)
                << "\"" << item.text.text << "\" is " << t.width << " px wide in a box of "
                << item.text.box.x;
            // The line's height holds the font's ascent and descent; the
            // letters themselves take about three quarters of it.
            EXPECT_LE(0.75f * static_cast<float>(t.height), item.text.box.y + 1.0f)
                << "\"" << item.text.text << "\" is " << t.height << " px tall in a box of "
                << item.text.box.y;
        }
        EXPECT_GT(measured, 0) << "no text was drawn";

        std::vector<engine::Button*> buttons;
        world.FindObjectsOfType(buttons);
        for (const engine::Button* button : buttons) {
            if (!button->IsShown()) continue;
            const auto* rect = button->gameObject().GetComponent<engine::UIRect>();
            if (rect == nullptr) continue;
            const engine::PixelRect r = rect->ScreenRect();
            EXPECT_GE(std::min(r.width, r.height), minTarget - 0.5f)
                << button->gameObject().name() << " is " << r.width << " x " << r.height
                << " px, under 48 dp (" << minTarget << " px)";
        }
    }
}

// Phones from the smallest window to a tall one, and the two ends of the
// range of shapes the game takes whole (3:2 and 12:5).
INSTANTIATE_TEST_SUITE_P(
    Shapes, LayoutAudit,
    ::testing::Values(engine::ScreenSize{320, 568}, engine::ScreenSize{390, 844},
                      engine::ScreenSize{540, 1080}, engine::ScreenSize{720, 1560},
                      engine::ScreenSize{720, 1080}, engine::ScreenSize{450, 1080}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace app
