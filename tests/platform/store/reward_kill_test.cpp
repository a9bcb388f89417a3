// The game itself killed with SIGKILL, or its script cut short so it exits
// on its own, at random moments around the rewards a player earns: level
// wins (one of them replaced by the rating popup, with the player sent to
// the store page), the victory bonus after its video, and the daily gift
// after its video. Every round starts from an empty data folder; after it,
// the store file must hold every reward the saved state shows was earned,
// each exactly once.
//
// What counts as earned: a win once its level number is saved, a gift once
// its count is saved, a bonus once the dump printed after its video's reward
// is out (or any later reward is). The amounts come from a run of the same
// script to its end.
//
// PLUMORA_KILL_ROUNDS sets the number of rounds (default 40), PLUMORA_KILL_SEED
// replays a run. The figures are printed and recorded as test properties.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "store_test_support.h"

#ifndef PLUMORA_EXE
#define PLUMORA_EXE ""
#endif

namespace {

using Clock = std::chrono::steady_clock;
using store_test::RawDatabase;
using store_test::TempFolder;

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

constexpr int kStartLevel = 7;  // past the lessons; the rating popup comes six wins on

enum class Reward { win, bonus, gift };

// The script, built with what the checks need to know about it.
struct Script {
    std::vector<std::string> lines;
    std::vector<Reward> rewards;   // in the order the script earns them
    std::vector<int> settledDump;  // per reward: a dump once it has been paid and shown
    std::vector<int>
        bonusMarker;  // per reward: for a bonus, the dump just after its video's reward
    int dumps = 0;
    int startLine = 0;  // the line that starts the game

    void Add(const std::string& line) {
        lines.push_back(line);
        if (line == "dump") ++dumps;
    }
    // Dumps a quarter of a second apart: they time the kills.
    void Watch(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.25) {
            Add("wait 0.25");
            Add("dump");
        }
    }
    void Earned(Reward reward, int marker = -1) {
        rewards.push_back(reward);
        settledDump.push_back(dumps - 1);
        bonusMarker.push_back(marker);
    }
    // One bird onto three of its colour: the level's only bough completes.
    // The panel's coins are shown well within the watched time.
    void Win(bool paidOnThePanel = true) {
        Add("tap-bough 1");
        Add("tap-bough 0");
        Add("dump");
        Watch(5.0);
        if (paidOnThePanel) Earned(Reward::win);
    }
    void NextLevel() {
        Add("press next");
        Add("wait 1");
        Add("dump");
    }
    void Video(Reward reward, const std::string& button, double paidAfter) {
        Add("press " + button);
        Add("wait 0.2");
        Add("dump");
        Add("ad-watch");
        Add("wait 0.05");
        Add("dump");
        const int marker = dumps - 1;
        Watch(paidAfter);
        Earned(reward, reward == Reward::bonus ? marker : -1);
    }
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
};

Script RewardScript() {
    Script s;
    for (const char* line :
         {"fill appopen off", "fill interstitial off", "clock 2026-12-23 09:00:00"}) {
        s.Add(line);
    }
    s.Add("pref-int current_level " + std::to_string(kStartLevel));
    s.startLine = static_cast<int>(s.lines.size());
    s.Add("start");
    s.Add("wait 6");
    s.Add("dump");
    s.Win();
    s.Video(Reward::bonus, "doublecoin", 2.5);  // ends on the next level
    s.Win();
    s.NextLevel();
    s.Add("press shop");
    s.Add("wait 1");
    s.Video(Reward::gift, "gift", 3.5);
    s.Add("press close-shop");
    s.Add("wait 1");
    for (int i = 0; i < 3; ++i) {
        s.Win();
        s.NextLevel();
    }
    // The sixth win of the run brings the rating popup instead of the panel;
    // five stars send the player to the store page, where a phone may end
    // the app. (Headless play has no page to open, so the player closes the
    // popup on coming back.)
    s.Win(false);
    s.Add("press star 5");
    s.Add("press ratenow");
    s.Add("wait 0.1");
    s.Add("pause");
    s.Watch(3.0);
    s.Add("resume");
    s.Add("press close-rate");
    s.Add("wait 2");
    s.Add("dump");
    s.Earned(Reward::win);
    return s;
}

struct Saved {
    int level = kStartLevel;
    int gifts = 0;
    int gold = 0;
    bool operator==(const Saved&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Saved& s) {
    return out << "level " << s.level << ", gifts " << s.gifts << ", wallet " << s.gold;
}

Saved ReadSaved(const std::filesystem::path& folder) {
    Saved saved;
    RawDatabase raw(folder / "prefs.db", true);
    if (!raw.IsOpen()) return saved;
    const auto rows = raw.ReadPrefs();
    const auto number = [&](const char* key, int fallback) {
        const auto it = rows.find(key);
        if (it == rows.end()) return fallback;
        const auto* value = std::get_if<std::int32_t>(&it->second);
        return value != nullptr ? *value : fallback;
    };
    saved.level = number("current_level", kStartLevel);
    saved.gifts = number("num_gift", 0);
    saved.gold = number("current_gold", 0);
    return saved;
}

struct GameRun {
    std::vector<std::string> dumps;          // whole lines only
    std::vector<Clock::duration> dumpTimes;  // from the start
    int status = 0;
};

// Runs the game on `script` in `folder`. With a kill plan it is killed
// `delay` after its `afterDump`-th dump (-1: after the start of the process).
GameRun RunGame(const std::filesystem::path& folder, const std::string& script,
                std::optional<std::pair<int, Clock::duration>> kill) {
    const std::filesystem::path scriptFile = folder / "script.txt";
    std::ofstream(scriptFile) << script;
    // One move wins each level: one bird onto three of its colour.
    const std::filesystem::path levels =
        std::filesystem::path(PLUMORA_SOURCE_DIR) / "tests/economy/one_move_levels.json";
    const std::filesystem::path data = folder / "data";
    std::vector<std::string> args = {PLUMORA_EXE,  "--headless",  "--script", scriptFile.string(),
                                     "--data-dir", data.string(), "--levels", levels.string(),
                                     "--size",     "540x1080",    "--seed",   "11"};
    int fds[2];
    GameRun run;
    if (::pipe(fds) != 0) return run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) ::dup2(devnull, 2);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(121);
    }
    ::close(fds[1]);
    std::optional<Clock::time_point> killAt;
    if (kill && kill->first < 0) killAt = start + kill->second;
    std::string pending;
    bool open = true;
    bool killed = false;
    while (open) {
        int waitMs = -1;
        if (killAt && !killed) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(*killAt - Clock::now());
            if (left.count() <= 0) {
                ::kill(pid, SIGKILL);
                killed = true;
                continue;
            }
            waitMs = static_cast<int>((left.count() + 999) / 1000);
        }
        pollfd poller{fds[0], POLLIN, 0};
        if (::poll(&poller, 1, waitMs) <= 0) continue;
        char buffer[65536];
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            open = false;
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            run.dumps.push_back(pending.substr(0, end));
            run.dumpTimes.push_back(Clock::now() - start);
            pending.erase(0, end + 1);
            const int index = static_cast<int>(run.dumps.size()) - 1;
            if (kill && !killAt && kill->first == index) killAt = Clock::now() + kill->second;
        }
    }
    ::close(fds[0]);
    if (!killed && kill) ::kill(pid, SIGKILL);  // the script ended before the moment came
    ::waitpid(pid, &run.status, 0);
    return run;
}

// The amount a reward's settled dump shows the wallet grew by.
int WalletIn(const std::string& dumpLine) {
    const std::string key = "\"wallet\":";
    const std::size_t at = dumpLine.find(key);
    return at == std::string::npos ? -1 : std::atoi(dumpLine.c_str() + at + key.size());
}

struct Figures {
    int rounds = 0;
    int kills = 0;
    int exits = 0;
    int earned = 0;
    int lost = 0;
    int roundsLosing = 0;
    int lostInExits = 0;
    // Lost rewards by kind: wins on the panel, the win under the rating
    // popup, bonuses, gifts.
    int lostBy[4] = {};
};

const char* const kKindNames[] = {"panel wins", "popup wins", "bonuses", "gifts"};

int KindOf(const Script& script, std::size_t k) {
    if (script.rewards[k] == Reward::bonus) return 2;
    if (script.rewards[k] == Reward::gift) return 3;
    return k + 1 == script.rewards.size() ? 1 : 0;
}

TEST(RewardKillTest, NoEarnedRewardIsLostWhenTheGameIsKilledOrClosed) {
    if (std::string(PLUMORA_EXE).empty())
        GTEST_SKIP() << "the game binary is not part of this build";
    const int rounds = std::max(1, EnvironmentNumber("PLUMORA_KILL_ROUNDS", 40));
    const auto seed = static_cast<std::uint32_t>(EnvironmentNumber(
        "PLUMORA_KILL_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
    SCOPED_TRACE("PLUMORA_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    const Script script = RewardScript();

    // The whole script once: the amounts, and how long each stretch takes.
    TempFolder reference;
    const GameRun full = RunGame(reference.path(), script.Text(), std::nullopt);
    ASSERT_TRUE(WIFEXITED(full.status) && WEXITSTATUS(full.status) == 0) << full.status;
    ASSERT_EQ(static_cast<int>(full.dumps.size()), script.dumps);
    // The saved state before the first reward and after each one.
    std::vector<Saved> states{Saved{}};
    for (std::size_t k = 0; k < script.rewards.size(); ++k) {
        Saved next = states.back();
        if (script.rewards[k] == Reward::win) ++next.level;
        if (script.rewards[k] == Reward::gift) ++next.gifts;
        next.gold = WalletIn(full.dumps[static_cast<std::size_t>(script.settledDump[k])]);
        if (script.rewards[k] == Reward::win) {
            ASSERT_EQ(next.gold, states.back().gold + 30) << "win " << k;
        } else {
            ASSERT_GT(next.gold, states.back().gold) << "reward " << k << " paid nothing";
        }
        states.push_back(next);
    }
    EXPECT_EQ(ReadSaved(reference.path() / "data"), states.back());

    Figures figures;
    for (int r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        TempFolder folder;
        GameRun round;
        // Most rounds end in a kill timed from one of the dumps; some from the
        // process start (killed while it opens the store and starts); every
        // fourth ends the script early, so the game closes normally.
        const bool exits = r % 4 == 3;
        if (exits) {
            const int cut = std::uniform_int_distribution<int>(
                script.startLine + 1, static_cast<int>(script.lines.size()) - 1)(rng);
            std::string text;
            for (int i = 0; i < cut; ++i) text += script.lines[static_cast<std::size_t>(i)] + "\n";
            round = RunGame(folder.path(), text, std::nullopt);
            ASSERT_TRUE(WIFEXITED(round.status) && WEXITSTATUS(round.status) == 0)
                << "status " << round.status;
            ++figures.exits;
        } else {
            const int after_ = std::uniform_int_distribution<int>(-1, script.dumps - 2)(rng);
            const Clock::duration from = after_ < 0
                                             ? Clock::duration::zero()
                                             : full.dumpTimes[static_cast<std::size_t>(after_)];
            const Clock::duration to = full.dumpTimes[static_cast<std::size_t>(after_ + 1)];
            const auto span = std::chrono::duration_cast<std::chrono::microseconds>(to - from);
            const auto delay = std::chrono::microseconds(std::uniform_int_distribution<long long>(
                0, std::max<long long>(1, span.count()))(rng));
            round = RunGame(folder.path(), script.Text(), std::make_pair(after_, delay));
            ++figures.kills;
        }
        ++figures.rounds;
        const int printed = static_cast<int>(round.dumps.size());

        {
            // Absent when the kill came before the store was first opened.
            RawDatabase raw(folder.path() / "data" / "prefs.db", true);
            if (raw.IsOpen()) {
                ASSERT_EQ(raw.IntegrityCheck(), "ok");
            }
        }
        const Saved saved = ReadSaved(folder.path() / "data");
        // How many rewards the saved state or the printed dumps prove earned.
        std::size_t earned = 0;
        for (std::size_t k = 0; k < script.rewards.size(); ++k) {
            const Saved& paid = states[k + 1];
            const bool proven = (script.rewards[k] == Reward::win && saved.level >= paid.level) ||
                                (script.rewards[k] == Reward::gift && saved.gifts >= paid.gifts) ||
                                (script.bonusMarker[k] >= 0 && printed > script.bonusMarker[k]);
            if (proven) earned = k + 1;
        }
        int lost = 0;
        for (std::size_t k = 1; k <= earned; ++k) {
            if (states[k].gold <= saved.gold) continue;
            ++lost;
            ++figures.lostBy[KindOf(script, k - 1)];
        }
        figures.earned += static_cast<int>(earned);
        figures.lost += lost;
        figures.roundsLosing += lost > 0 ? 1 : 0;
        figures.lostInExits += exits ? lost : 0;
        EXPECT_EQ(lost, 0) << "saved: " << saved << "; " << earned
                           << " reward(s) earned, which leave " << states[earned];
        // Exactly the state after the last proven reward or a later one:
        // nothing half-saved, nothing paid twice.
        const bool known = std::find(states.begin() + static_cast<std::ptrdiff_t>(earned),
                                     states.end(), saved) != states.end();
        EXPECT_TRUE(known || lost > 0) << "saved: " << saved << " is no state the script passes";
    }
    std::cout << "reward kill test: " << figures.rounds << " rounds (" << figures.kills
              << " killed, " << figures.exits << " closed), " << figures.earned
              << " rewards earned, " << figures.lost << " lost in " << figures.roundsLosing
              << " round(s)";
    if (figures.lost > 0) {
        std::cout << " (" << figures.lostInExits << " in closed rounds;";
        for (int kind = 0; kind < 4; ++kind)
            std::cout << " " << kKindNames[kind] << " " << figures.lostBy[kind];
        std::cout << ")";
    }
    std::cout << "\n";
    RecordProperty("rounds", figures.rounds);
    RecordProperty("rewards_earned", figures.earned);
    RecordProperty("rewards_lost", figures.lost);
}

}  // namespace
