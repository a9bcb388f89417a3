/*
 * Plays random or recorded script lines against a headless game and stops at the first broken
 * check. RunSoak splits its event budget into episodes, and RunEpisode passes the lines
 * MonkeyEvents draws to a CheckedGame one at a time. The game's after-frame hook puts what it
 * finds into breach, which Run reads once a line is done to tell its caller whether to go on.
 * ReplayChecked sends saved lines through the same CheckedGame, so a replay meets the same checks
 * as the soak. The whole stream follows from the episode seed, so adding, dropping or reordering a
 * random draw changes everything after it for that seed.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <ostream>
#include <sstream>
#include <variant>

#include "app/class_wide_state.h"
#include "app/control_names.h"
#include "app/headless_host.h"
#include "app/key_names.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/state_dump.h"
#include "engine/log.h"
#include "soak/board_invariants.h"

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

// Runs inside CheckedGame's initialiser list, so the class-wide state left by an earlier game is
// reset before the new host is constructed.
app::HeadlessOptions FreshGameOptions(std::uint64_t episodeSeed) {
    app::testing::ResetClassWide();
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

    // Produces two things: a file holding the full script, which can be run again, and the
    // returned text, which shows only the last lines along with the recent warnings and a dump.
    std::string Report(const std::filesystem::path& folder, const std::string& where,
                       const QuietLog& log) {
        // Named by the seed alone, so another report for the same seed in this folder replaces the
        // file.
        const std::filesystem::path file =
            folder / ("soak-breach-" + std::to_string(episodeSeed) + ".txt");
        std::ofstream out(file, std::ios::binary);
        out << "# plumora monkey soak, episode seed " << episodeSeed << ": " << breach << "\n";
        // The regression test reads the seed back from the "--seed " in this header, and
        // ReplayChecked skips the header because it starts with '#'.
        out << "# replay: plumora --headless --seed " << episodeSeed << " --size " << kWidth << "x"
            << kHeight << " --script " << file.filename().string() << "\n";
        for (const std::string& line : script) out << line << "\n";
        out << "dump\n";

        std::ostringstream report;
        report << "soak breach, episode seed " << episodeSeed << ", " << where << ", frame "
               << frames << "\n"
               << "what broke: " << breach << "\n"
               << "replay (the episode from its start): plumora --headless --seed " << episodeSeed
               << " --size " << kWidth << "x" << kHeight << " --script " << file.string() << "\n"
               << "last events:\n";
        // With 30 lines this starts at 5 and prints the last 25; with 10 it starts at 0. The
        // comparison comes first because the unsigned subtraction would wrap on a short script.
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

}  // namespace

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
    const int month = 1 + Below(12);
    // Stopping at 28 gives a valid date in any month, February included.
    const int day = 1 + Below(28);
    // Half of the jumps land just before midnight, so the day turns in play.
    const bool nearMidnight = Below(2) == 0;
    const int hour = nearMidnight ? 23 : Below(24);
    const int minute = nearMidnight ? 59 : Below(60);
    const int second = nearMidnight ? 50 + Below(10) : Below(60);
    std::snprintf(text, sizeof text, "clock 2026-%02d-%02d %02d:%02d:%02d", month, day, hour,
                  minute, second);
    return text;
}

std::vector<std::string> MonkeyEvents::Opening() {
    std::vector<std::string> lines = {ClockLine()};
    // One draw picks the band: 0-2 save level 1-6, 3-5 save 7-2000, 6-7 save 2001-2008, 8 saves
    // 2009-5008, and 9 leaves the level unset. Preferences and switches go ahead of "start", so
    // they are in place when the game begins.
    const int pick = Below(10);
    // The tutorial levels often, any level of the collection, and past it;
    // past it the first records come back as normal play, small boards that
    // random taps win, so victories, next levels and the rating come up.
    if (pick < 3) lines.push_back("pref-int current_level " + std::to_string(1 + Below(6)));
    if (pick >= 3 && pick < 6)
        lines.push_back("pref-int current_level " + std::to_string(7 + Below(1994)));
    if (pick >= 6 && pick < 8)
        lines.push_back("pref-int current_level " + std::to_string(2001 + Below(8)));
    if (pick == 8) lines.push_back("pref-int current_level " + std::to_string(2009 + Below(3000)));
    if (Below(3) == 0) {
        lines.push_back("pref-int hint " + std::to_string(Below(60)));
        lines.push_back("pref-int undo " + std::to_string(Below(60)));
    }
    if (Below(5) == 0) lines.push_back("pref-int current_gold " + std::to_string(Below(5000)));
    if (Below(10) == 0) lines.push_back("network off");
    for (const char* format : {"interstitial", "rewarded", "banner", "appopen"}) {
        if (Below(10) == 0) lines.push_back(std::string("fill ") + format + " off");
    }
    lines.push_back("start");
    lines.push_back("wait " + std::to_string(3 + Below(5)));
    return lines;
}

std::string MonkeyEvents::Next(app::HeadlessHost& host) {
    // While paused, two calls in three resume. The third goes on to an ordinary line, so the game
    // also gets input while it is paused.
    if (paused && Below(3) != 0) {
        paused = false;
        return "resume";
    }
    // The limits below are cumulative, so a band's width is its share in a thousand: 0-299 taps a
    // bough (30%), 300-399 presses a listed control (10%). Widening one band narrows the next
    // unless the later limits move too.
    const int r = Below(1000);
    if (r < 300) return "tap-bough " + std::to_string(Below(12));
    if (r < 400) {
        const std::vector<std::string> names = app::ControlNames(host.world());
        // With no control on offer nothing is returned here, and the draw falls through to the
        // booster presses below.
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
        // A call that got past the resume above can arrive here still paused; the flag then flips
        // back and the line is "resume".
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
    // The log and its sink come before the game, so they catch warnings from its registration and
    // are destroyed after it.
    QuietLog log;
    engine::ScopedLogSink quiet(log);
    MonkeyEvents monkey(episodeSeed);
    CheckedGame game(episodeSeed, assets);
    EpisodeRun run;
    bool ok = game.breach.empty();
    // Opening lines go into the script but not into the event count, and a breach among them
    // reports 0 events.
    for (const std::string& line : monkey.Opening()) {
        if (!ok) break;
        ok = game.Run(line);
    }
    while (ok && run.events < events) {
        ok = game.Run(monkey.Next(game.host));
        // Counted after the run whatever its result, so the count includes the event that broke.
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
    // No line has run yet, so the reason is returned alone and no replay script is written.
    if (!game.breach.empty()) return game.breach;
    std::istringstream lines(scriptText);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Skipped lines still count in number, so a reported line number matches the line in the
        // script text.
        if (line.empty() || line[0] == '#' || line == "dump") continue;
        if (!game.Run(line)) {
            return game.Report(reportFolder, "replay line " + std::to_string(number), log);
        }
    }
    return std::nullopt;
}

}  // namespace soak
