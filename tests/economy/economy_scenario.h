#pragma once
// Scripts on the game's own scenes for the economy: the small two-level game,
// started on a fixed clock, with the class-wide state reset as a fresh process
// has it (RunText).

#include "app/headless_fixture.h"
#include "economy/coin_roll.h"
#include "economy/dot_indicate.h"
#include "economy/shop_manager.h"

namespace economy::testing {

inline app::testing::RunResult RunGame(const std::string& script, const app::HeadlessOptions& o) {
    return app::testing::RunText(script, o);
}

inline app::testing::RunResult RunGame(const std::string& script) {
    app::HeadlessOptions o = app::testing::SmallGame();
    o.seed = 7;
    return RunGame(script, o);
}

// Level 1 of the small game played to its victory panel.
inline const char* kWinLevelOne = R"(fill appopen off
clock 2026-12-23 09:00:00
start
wait 6
tap-bough 1
tap-bough 2
wait 3
tap-bough 1
tap-bough 0
wait 8
)";

// A game started on the fixed clock with the shop open, after the store
// writes in `before`. No app-open ad: the rewarded videos come at once.
inline std::string ShopOpened(const std::string& before = "") {
    return before +
           "fill appopen off\nclock 2026-12-23 09:00:00\nstart\nwait 6\npress shop\nwait 1\n";
}

inline std::vector<std::string> EventNames(const nlohmann::json& dump) {
    std::vector<std::string> names;
    for (const auto& e : dump["events"]) names.push_back(e["name"]);
    return names;
}

inline bool Logged(const nlohmann::json& dump, const std::string& name) {
    const auto names = EventNames(dump);
    return std::find(names.begin(), names.end(), name) != names.end();
}

class EconomyScenario : public ::testing::Test {};

}  // namespace economy::testing
