#include "soak/monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <ostream>
#include <sstream>
#include <variant>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "app/control_names.h"
#include "app/headless_host.h"
#include "app/key_names.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/state_dump.h"
#include "engine/log.h"
#include "engine/text_file.h"
#include "model/level_core.h"
#include "model/level_manager.h"
#include "play/load_level.h"
#include "scenes/scene_settings.h"
#include "soak/board_invariants.h"
#include "state/preference_keys.h"
#include "support/class_wide_state.h"

namespace soak {

namespace {

// The game's window, the range of random taps and the replay command all take this size. Taps fall
// in 0..539 by 0..1079, and a replay at another size would put them elsewhere on the board.
constexpr int kWidth = 540;
constexpr int kHeight = 1080;
constexpr std::size_t kReportedEvents = 25;

// The game's log, kept quiet: the last warnings and errors go into a report.
class QuietLog : public engine::LogSink {
public:
    // Oldest first and at most ten long: the eleventh message pushes out the first.
    std::deque<std::string> recent;
    void Write(engine::LogLevel level, std::string_view message) override {
        if (level == engine::LogLevel::Info) return;
        recent.emplace_back(message);
        if (recent.size() > 10) recent.pop_front();
    }
};

app::HeadlessOptions FreshGameOptions(std::uint64_t episodeSeed) {
    test_support::ResetGame();
    return EpisodeOptions(episodeSeed);
}

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// One game under the checks: lines are run as the script runner runs them,
// and the first breach stops the run.
class CheckedGame {
public:
    CheckedGame(std::uint64_t episodeSeed, const std::filesystem::path& assets)
        : episodeSeed(episodeSeed), host(FreshGameOptions(episodeSeed), assets) {
        std::string error;
        // A refusal is kept as a breach instead of thrown, so callers look at breach before they
        // run a first line.
        if (!host.RegisterGame(error)) breach = "the game refused its content: " + error;
        host.world().SetDrawing(false);
        // The hook holds this, so a CheckedGame has to stay at one address for as long as its host
        // runs frames. Once breach is set the checks are no longer called, while frames goes on
        // counting.
        host.afterFrame = [this] {
            ++frames;
            if (breach.empty()) breach = check.AfterFrame(host.store());
        };
    }

    // False once a breach is seen.
    bool Run(const std::string& line) {
        // Recorded before it is parsed or run, so the line that causes a breach is the last one in
        // the replay script.
        script.push_back(line);
        const app::ParseResult parsed = app::ParseScript(line);
        if (const auto* refused = std::get_if<app::ScriptError>(&parsed)) {
            breach = "the soak wrote a line the script refuses: " + refused->message;
            return false;
        }
        // Emptied before each line, so a failure quotes only what that line wrote.
        notes.str({});
        if (!app::RunCommands(host, std::get<std::vector<app::Command>>(parsed), dumps, notes)) {
            breach = "the line failed: " + notes.str();
        }
        // Nothing here reads the output of the commands, and dropping it after each line keeps it
        // from growing through the episode.
        dumps.str({});
        // The commands can all succeed while the after-frame hook finds a breach, so the answer
        // comes from breach and not from RunCommands.
        return breach.empty();
    }

    // The episode's lines so far, with the command that replays them.
    std::filesystem::path WriteReplay(const std::filesystem::path& folder,
                                      const std::string& what) const {
        const std::filesystem::path file =
            folder / ("soak-breach-" + std::to_string(episodeSeed) + ".txt");
        std::ofstream out(file, std::ios::binary);
        out << "# plumora monkey soak, episode seed " << episodeSeed << ": " << what << "\n";
        out << "# replay: plumora --headless --seed " << episodeSeed << " --size " << kWidth << "x"
            << kHeight << " --script " << file.filename().string() << "\n";
        for (const std::string& line : script) out << line << "\n";
        out << "dump\n";
        return file;
    }

    std::string Report(const std::filesystem::path& folder, const std::string& where,
                       const QuietLog& log) {
        const std::filesystem::path file = WriteReplay(folder, breach);

        std::ostringstream report;
        report << "soak breach, episode seed " << episodeSeed << ", " << where << ", frame "
               << frames << "\n"
               << "what broke: " << breach << "\n"
               << "replay (the episode from its start): plumora --headless --seed " << episodeSeed
               << " --size " << kWidth << "x" << kHeight << " --script " << file.string() << "\n"
               << "last events:\n";
        const std::size_t from =
            script.size() > kReportedEvents ? script.size() - kReportedEvents : 0;
        for (std::size_t i = from; i < script.size(); ++i) report << "  " << script[i] << "\n";
        if (!log.recent.empty()) {
            report << "last warnings:\n";
            for (const std::string& line : log.recent) report << "  " << line << "\n";
        }
        report << "dump: " << Dump() << "\n";
        return report.str();
    }

    // An indent of -1 gives the JSON on a single line, and the replace handler substitutes a
    // marker for invalid UTF-8 where the default handler would throw.
    std::string Dump() {
        app::StateDump dump(host);
        return dump.Take().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::uint64_t episodeSeed;
    app::HeadlessHost host;
    BoardInvariants check;
    std::string breach;
    std::int64_t frames = 0;
    std::vector<std::string> script;
    std::ostringstream dumps;
    std::ostringstream notes;
};

// The game under the checks now, for a sanitizer that ends the process: the
// episode's script is written as a breach's is, so what it found replays.
struct RunningGame {
    const CheckedGame* game = nullptr;
    std::filesystem::path folder;
};
RunningGame running;

#if defined(__SANITIZE_ADDRESS__)
void WriteRunningGame() {
    if (running.game == nullptr) return;
    const std::filesystem::path file =
        running.game->WriteReplay(running.folder, "ended by the sanitizer's report above");
    std::cerr << "soak: the sanitizer ended episode seed " << running.game->episodeSeed
              << " after its line '"
              << (running.game->script.empty() ? std::string() : running.game->script.back())
              << "'; the episode's script: " << file.string() << " (plumora --headless --seed "
              << running.game->episodeSeed << " --size " << kWidth << "x" << kHeight
              << " --script FILE, or plumora_soak --replay FILE --seed "
              << running.game->episodeSeed << ")\n";
}
#endif

class RunningScope {
public:
    RunningScope(const CheckedGame& game, const std::filesystem::path& folder) {
        running = {&game, folder};
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(WriteRunningGame);
#endif
    }
    ~RunningScope() {
        running = {};
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
};

}  // namespace

const SavedStateChoices& ChoicesFor(const std::filesystem::path& assets) {
    static std::map<std::filesystem::path, SavedStateChoices> read;
    if (const auto it = read.find(assets); it != read.end()) return it->second;
    SavedStateChoices& choices = read[assets];
    std::string error;
    scenes::SceneSettings settings;
    if (scenes::LoadSceneSettings(assets / "settings.json", settings, error)) {
        choices.shopRows = settings.shopRows;
    }
    std::string text;
    if (!engine::ReadTextFile(assets / "levels.json", text, error)) return choices;
    if (const auto manager = model::ParseLevelManager(text)) {
        for (const model::LevelData& level : manager->levels) {
            choices.lastLevel = std::max(choices.lastLevel, level.no);
            if (level.no <= play::kLessonLevels) continue;
            if (level.map.size() >= static_cast<std::size_t>(model::LevelCore::kMaxBoughs)) {
                choices.twelveBoughLevels.push_back(level.no);
            } else {
                choices.roomyLevels.push_back(level.no);
            }
        }
    }
    return choices;
}

app::HeadlessOptions EpisodeOptions(std::uint64_t episodeSeed) {
    app::HeadlessOptions o;
    o.seed = episodeSeed;
    o.size = {kWidth, kHeight};
    return o;
}

// Seed 7, episode 3 gives 7 * 1,000,003 + 3 = 7,000,024. Neighbouring seeds share no episode seed
// until an episode number reaches 1,000,003.
std::uint64_t EpisodeSeed(std::uint64_t seed, int episode) {
    return seed * 1'000'003ULL + static_cast<std::uint64_t>(episode);
}

std::string MonkeyEvents::ClockLine() {
    char text[64];
    month = 1 + Below(12);
    day = 1 + Below(28);
    // Half of the jumps land just before midnight, so the day turns in play.
    const bool nearMidnight = Below(2) == 0;
    const int hour = nearMidnight ? 23 : Below(24);
    const int minute = nearMidnight ? 59 : Below(60);
    const int second = nearMidnight ? 50 + Below(10) : Below(60);
    std::snprintf(text, sizeof text, "clock %04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

// The lessons often, boards of every size across the collection, and numbers
// past its end (its last fifth again); now and then none, a first run.
std::string MonkeyEvents::LevelLine() {
    const int pick = Below(10);
    int level = 0;
    if (pick < 3) {
        level = 1 + Below(play::kLessonLevels);
    } else if (pick < 5 && !choices.twelveBoughLevels.empty()) {
        level = Pick(choices.twelveBoughLevels);
    } else if (pick < 7 && !choices.roomyLevels.empty()) {
        level = Pick(choices.roomyLevels);
    } else if (pick == 7) {
        level = choices.lastLevel + 1 + Below(8);
    } else if (pick == 8) {
        level = choices.lastLevel + 9 + Below(3000);
    }
    if (level == 0) return {};
    return "pref-int current_level " + std::to_string(level);
}

// A saved state a player could have, written through the game's own keys
// before the start.
std::vector<std::string> MonkeyEvents::SavedState() {
    using state::Keys;
    std::vector<std::string> lines;
    auto setInt = [&lines](std::string_view key, std::int64_t value) {
        lines.push_back("pref-int " + std::string(key) + " " + std::to_string(value));
    };
    auto setText = [&lines](std::string_view key, const std::string& value) {
        lines.push_back("pref-string " + std::string(key) + " " + value);
    };
    if (std::string level = LevelLine(); !level.empty()) lines.push_back(std::move(level));
    // Mostly a player who has started before: a first start hands out boosters.
    if (Below(5) != 0) {
        setInt(Keys::firstOpen.name, 1);
        setText(Keys::firstOpenAd.name, std::string(Keys::firstOpenAdDone));
    }
    for (const state::IntKey* booster : {&Keys::hint, &Keys::undo}) {
        if (Below(4) != 0) setInt(booster->name, Below(10) == 0 ? Below(60) : Below(4));
    }
    // Each shop row owned (its price), part-way through its videos, or not
    // touched; one owned item of each kind is often in use.
    std::vector<int> owned[2] = {{}, {}};
    for (const economy::ShopRow& row : choices.shopRows) {
        if (row.itemType < 0 || row.itemType > 1) continue;
        const int r = Below(3);
        bool has = row.price <= 0;
        if (!has && r == 0) {
            setInt(state::ItemKey(row.itemType, row.itemID), row.price);
            has = true;
        } else if (!has && r == 1 && row.payMethod == 0) {
            setInt(state::ItemKey(row.itemType, row.itemID), Below(row.price));
        }
        if (has) owned[row.itemType].push_back(row.itemID);
    }
    if (!owned[0].empty() && Below(3) != 0) setInt(Keys::currentBoughType.name, Pick(owned[0]));
    if (!owned[1].empty() && Below(3) != 0) {
        const int theme = Pick(owned[1]);
        setInt(Keys::currentThemeType.name, theme);
        setInt(Keys::darkTheme.name, theme & 1);  // odd themes are the night shades
    } else if (Below(3) == 0) {
        setInt(Keys::darkTheme.name, Below(2));
    }
    // The wallet near empty (no coin row affordable), near its limit (a win
    // there is held at the limit), in between, or never written.
    const int wallet = Below(10);
    if (wallet < 3) setInt(Keys::currentGold.name, Below(40));
    if (wallet >= 3 && wallet < 5) setInt(Keys::currentGold.name, state::kStoredMax - Below(200));
    if (wallet >= 5 && wallet < 8) setInt(Keys::currentGold.name, Below(3000));
    if (Below(4) == 0) setInt(Keys::noAds.name, 1);
    // The day's gifts and app-open ads, counted for today or another day.
    if (Below(2) == 0) {
        setInt(Keys::numGift.name, Below(6));
        const int giftDay = Below(3) != 0 ? day : (day % 28) + 1;
        setText(Keys::currentDate.name, state::GiftDayText(year, month, giftDay));
    }
    if (Below(3) == 0) {
        setInt(Keys::timeShowAoa.name, Below(7));
        setText(Keys::lastdayAoa.name, state::AoaDayText(year, month, day));
    }
    for (const state::BoolKey* audio : {&Keys::audioMusic, &Keys::audioSfx, &Keys::audioVibrate}) {
        if (Below(4) == 0) setInt(audio->name, Below(2));
    }
    if (Below(2) == 0) setInt(Keys::firstOpenSetting.name, 1);
    if (Below(2) == 0) setInt(Keys::firstClickSetting.name, 1);
    return lines;
}

std::vector<std::string> MonkeyEvents::Opening() {
    std::vector<std::string> lines = {ClockLine()};
    for (std::string& line : SavedState()) lines.push_back(std::move(line));
    if (Below(10) == 0) lines.push_back("network off");
    for (const char* format : {"interstitial", "rewarded", "banner", "appopen"}) {
        if (Below(10) == 0) lines.push_back(std::string("fill ") + format + " off");
    }
    lines.push_back("start");
    lines.push_back("wait " + std::to_string(3 + Below(5)));
    return lines;
}

// While the shop shows: a row of either kind bought or put in use (a row of
// the other tab is not on screen, so its press does nothing), the tabs, the
// moon switch, the gift, or the shop closed.
std::string MonkeyEvents::ShopAction() {
    const int r = Below(100);
    if (r < 55 && !choices.shopRows.empty()) {
        const economy::ShopRow& row = Pick(choices.shopRows);
        return std::string(r < 35 ? "press buy " : "press select ") + std::to_string(row.itemType) +
               " " + std::to_string(row.itemID);
    }
    if (r < 67) return Below(2) == 0 ? "press tab-boughs" : "press tab-themes";
    if (r < 75) return "press shop-darktheme";
    if (r < 83) return "press gift";
    return "press close-shop";
}

std::string MonkeyEvents::Next(app::HeadlessHost& host) {
    if (paused && Below(3) != 0) {
        paused = false;
        return "resume";
    }
    engine::World& world = host.world();
    if (Below(2) == 0 &&
        app::DescribeControl(world, app::FindControlObject(world, "close-shop")).shown) {
        return ShopAction();
    }
    const int r = Below(1000);
    if (r < 300) return "tap-bough " + std::to_string(Below(12));
    if (r < 320) return Below(4) == 0 ? "press goldbar" : "press shop";
    if (r < 400) {
        const std::vector<std::string> names = app::ControlNames(host.world());
        if (!names.empty())
            return "press " +
                   names[static_cast<std::size_t>(Below(static_cast<int>(names.size())))];
    }
    if (r < 540) {
        static const char* const boosters[] = {"undo", "hint", "reload", "addbough", "next"};
        return std::string("press ") + boosters[Below(5)];
    }
    if (r < 600)
        return "tap " + std::to_string(Below(kWidth)) + " " + std::to_string(Below(kHeight));
    // Mostly short waits, so taps land mid-flight; now and then long enough
    // for flights, a victory panel or an advert to run out.
    if (r < 820) return "wait " + Seconds(0.01 + Below(240) / 1000.0);
    if (r < 858) return "wait " + Seconds(0.5 + Below(1500) / 1000.0);
    if (r < 860) return "wait " + std::to_string(5 + Below(11));
    if (r < 900) return "ad-watch";
    if (r < 920) return "ad-close";
    if (r < 932) return "ad-fail";
    if (r < 950) {
        static const char* const formats[] = {"interstitial", "rewarded", "banner", "appopen"};
        return std::string("fill ") + formats[Below(4)] + (Below(3) == 0 ? " off" : " on");
    }
    if (r < 962) return Below(3) == 0 ? "network off" : "network on";
    if (r < 975) {
        paused = !paused;
        return paused ? "pause" : "resume";
    }
    if (r < 985) return ClockLine();
    if (r < 988) {
        const std::vector<std::string>& keys = app::KeyNames();
        if (!keys.empty())
            return "key " + keys[static_cast<std::size_t>(Below(static_cast<int>(keys.size())))];
    }
    if (r < 990) return "tap-bough " + std::to_string(Below(12));
    return "wait 0.05";
}

EpisodeRun RunEpisode(std::uint64_t episodeSeed, int events, const std::filesystem::path& assets,
                      const std::filesystem::path& reportFolder) {
    QuietLog log;
    engine::ScopedLogSink quiet(log);
    MonkeyEvents monkey(episodeSeed, ChoicesFor(assets));
    CheckedGame game(episodeSeed, assets);
    const RunningScope scope(game, reportFolder);
    EpisodeRun run;
    bool ok = game.breach.empty();
    for (const std::string& line : monkey.Opening()) {
        if (!ok) break;
        ok = game.Run(line);
    }
    while (ok && run.events < events) {
        ok = game.Run(monkey.Next(game.host));
        ++run.events;
    }
    run.frames = game.frames;
    run.breach = game.breach;
    if (!ok) {
        run.report =
            game.Report(reportFolder, std::to_string(run.events) + " events into the episode", log);
    }
    run.script = game.script;
    run.dump = game.Dump();
    return run;
}

SoakResult RunSoak(const SoakOptions& options, std::ostream& progress) {
    SoakResult result;
    const auto started = std::chrono::steady_clock::now();
    // The budget is in events, not episodes: 2,500 events at 1,000 each run as 1,000, 1,000 and
    // 500. eventsPerEpisode must be positive, since an episode without events would never bring
    // the loop nearer its end.
    for (int episode = 0; result.events < options.events; ++episode) {
        const std::uint64_t episodeSeed = EpisodeSeed(options.seed, episode);
        const int events = static_cast<int>(
            std::min<std::int64_t>(options.eventsPerEpisode, options.events - result.events));
        const EpisodeRun run =
            RunEpisode(episodeSeed, events, options.assets, options.reportFolder);
        ++result.episodes;
        result.events += run.events;
        result.frames += run.frames;
        if (!run.breach.empty()) {
            result.breached = true;
            // This event number runs over all episodes so far, while the report below it counts
            // within its own episode.
            result.report = "seed " + std::to_string(options.seed) + ", episode " +
                            std::to_string(episode) + ", event " + std::to_string(result.events) +
                            " of the run\n" + run.report;
            break;
        }
        if (result.episodes % 100 == 0) {
            progress << "soak: " << result.events << " events, " << result.episodes
                     << " episodes so far\n";
        }
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

std::optional<std::string> ReplayChecked(const std::string& scriptText, std::uint64_t episodeSeed,
                                         const std::filesystem::path& assets,
                                         const std::filesystem::path& reportFolder) {
    QuietLog log;
    engine::ScopedLogSink quiet(log);
    CheckedGame game(episodeSeed, assets);
    const RunningScope scope(game, reportFolder);
    if (!game.breach.empty()) return game.breach;
    std::istringstream lines(scriptText);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line[0] == '#' || line == "dump") continue;
        if (!game.Run(line)) {
            return game.Report(reportFolder, "replay line " + std::to_string(number), log);
        }
    }
    return std::nullopt;
}

}  // namespace soak
