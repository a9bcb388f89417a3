// A writer process killed with SIGKILL at random moments, again and again on
// the same file: after every kill the file must pass SQLite's integrity check
// and hold every value the writer reported as written. Reports go through a
// pipe only after the write returned, so a reported value is a committed one.
//
// PLUMORA_KILL_ROUNDS sets the number of kills (default 50), PLUMORA_KILL_SEED
// replays a run.

#include "platform/store/sqlite_preference_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>

namespace {

using platform::SqlitePreferenceStore;
using platform::StoreLogLevel;
using store_test::RawDatabase;
using store_test::RawValue;
using Clock = std::chrono::steady_clock;

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::atoi(text);
}

std::string KeyOf(int step) {
    std::string key = "k";
    key += std::to_string(step);
    return key;
}

// Even steps write an int, odd steps a string, so both kinds are killed mid-write.
RawValue ValueOf(int step) {
    if (step % 2 == 0) return step;
    return std::to_string(step);
}

[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd, int first) {
    SqlitePreferenceStore store({folder, "prefs.db", {}});
    if (!store.IsPersistent()) ::_exit(2);
    for (int step = first;; ++step) {
        if (step % 2 == 0) {
            store.SetInt(KeyOf(step), step);
        } else {
            store.SetString(KeyOf(step), std::to_string(step));
        }
        store.SetInt("latest", step);
        if (store.UnsavedCount() != 0) ::_exit(3);
        // Four bytes into a pipe are written whole or not at all.
        if (::write(reportFd, &step, sizeof step) != sizeof step) ::_exit(4);
    }
}

// A purchase again and again: the item's value and the wallet always add up to
// kPurse, so a kill between the two writes would show as a wrong sum.
constexpr std::int32_t kPurse = 1000000;

[[noreturn]] void RunBuyer(const std::filesystem::path& folder, int reportFd, int first) {
    SqlitePreferenceStore store({folder, "prefs.db", {}});
    if (!store.IsPersistent()) ::_exit(2);
    for (int step = first;; ++step) {
        store.SetInts({{"item0_1", step}, {"current_gold", kPurse - step}});
        if (store.UnsavedCount() != 0) ::_exit(3);
        if (::write(reportFd, &step, sizeof step) != sizeof step) ::_exit(4);
    }
}

using Writer = void (*)(const std::filesystem::path&, int, int);

struct Round {
    std::vector<int> reported;
    int status = 0;
};

// Reads whole reports from fd until the deadline (or, with no deadline, until
// the writer is gone and the pipe is empty).
void ReadReports(int fd, std::optional<Clock::time_point> deadline, std::string& pending,
                 std::vector<int>& reported) {
    for (;;) {
        int waitMs = -1;
        if (deadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return;
            waitMs = static_cast<int>((left.count() + 999) / 1000);
        }
        pollfd poller{fd, POLLIN, 0};
        if (::poll(&poller, 1, waitMs) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) return;
        pending.append(buffer, static_cast<std::size_t>(got));
        while (pending.size() >= sizeof(int)) {
            int step = 0;
            std::memcpy(&step, pending.data(), sizeof step);
            reported.push_back(step);
            pending.erase(0, sizeof step);
        }
    }
}

// Starts a writer from step first and kills it after a random delay, counted
// from its first report or, on other rounds, from the fork (so some kills land
// while it opens and recovers the file).
Round WriteAndKill(const std::filesystem::path& folder, int first, bool afterFirstReport,
                   std::mt19937& rng, Writer writer = RunWriter) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        writer(folder, fds[1], first);
        ::_exit(5);
    }
    ::close(fds[1]);
    Round round;
    std::string pending;
    // From the fork, opening takes a few milliseconds: the wider range lets
    // these kills land in the open, the recovery and the first writes.
    const int maxDelayUs = afterFirstReport ? 4000 : 8000;
    const auto delay =
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayUs)(rng));
    Clock::time_point start = Clock::now();
    if (afterFirstReport) {
        while (round.reported.empty() && Clock::now() - start < std::chrono::seconds(10)) {
            ReadReports(fds[0], Clock::now() + std::chrono::milliseconds(1), pending,
                        round.reported);
        }
        start = Clock::now();
    }
    ReadReports(fds[0], start + delay, pending, round.reported);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &round.status, 0);
    ReadReports(fds[0], std::nullopt, pending, round.reported);
    ::close(fds[0]);
    return round;
}

TEST(StoreKillTest, EveryReportedWriteSurvivesSigkill) {
    const int rounds = std::max(1, EnvironmentNumber("PLUMORA_KILL_ROUNDS", 50));
    const auto seed = static_cast<std::uint32_t>(EnvironmentNumber(
        "PLUMORA_KILL_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
    SCOPED_TRACE("PLUMORA_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    store_test::TempFolder folder;
    const auto file = folder / "prefs.db";

    std::vector<int> everReported;
    int next = 0;
    int roundsWithReports = 0;
    for (int r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        const Round round = WriteAndKill(folder.path(), next, r % 2 == 0, rng);
        ASSERT_TRUE(WIFSIGNALED(round.status) && WTERMSIG(round.status) == SIGKILL)
            << "the writer stopped on its own, status " << round.status;
        everReported.insert(everReported.end(), round.reported.begin(), round.reported.end());
        roundsWithReports += round.reported.empty() ? 0 : 1;

        // Read-only, so this check neither checkpoints nor removes the log the
        // next writer has to recover.
        RawDatabase raw(file, true);
        ASSERT_TRUE(raw.IsOpen());
        ASSERT_EQ(raw.IntegrityCheck(), "ok");
        const auto rows = raw.ReadPrefs();
        for (int step : everReported) {
            const auto it = rows.find(KeyOf(step));
            ASSERT_TRUE(it != rows.end()) << "reported step " << step << " is missing";
            ASSERT_EQ(it->second, ValueOf(step));
        }
        if (!everReported.empty()) {
            // The writer may have committed one step past its last report. A
            // round killed before its first report may still have committed
            // its first step, `next`: that happens when a busy machine lets
            // the writer get that far within the delay.
            const auto latest = std::get<std::int32_t>(rows.at("latest"));
            const int lastCommittable = round.reported.empty() ? next : round.reported.back() + 1;
            ASSERT_GE(latest, everReported.back());
            ASSERT_LE(latest, lastCommittable);
            next = latest + 1;
        }
        ASSERT_TRUE(store_test::EntriesStartingWith(folder.path(), "prefs.db.broken").empty());
    }
    EXPECT_GE(roundsWithReports, rounds / 2);
    RecordProperty("reported_writes", static_cast<int>(everReported.size()));
    RecordProperty("rounds_with_reports", roundsWithReports);

    // The store itself, after the last kill, finds nothing to complain about.
    store_test::LogCapture log;
    SqlitePreferenceStore store({folder.path(), "prefs.db", log.Sink()});
    EXPECT_EQ(log.Count(StoreLogLevel::Warning) + log.Count(StoreLogLevel::Error), 0) << log.Text();
    for (int step : everReported) {
        if (step % 2 == 0) {
            ASSERT_EQ(store.GetInt(KeyOf(step), -1), step);
        } else {
            ASSERT_EQ(store.GetString(KeyOf(step)), std::to_string(step));
        }
    }
}

TEST(StoreKillTest, APurchaseLandsWholeOrNotAtAllUnderSigkill) {
    const int rounds = std::max(1, EnvironmentNumber("PLUMORA_KILL_ROUNDS", 50) / 2);
    const auto seed = static_cast<std::uint32_t>(EnvironmentNumber(
        "PLUMORA_KILL_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
    SCOPED_TRACE("PLUMORA_KILL_SEED=" + std::to_string(seed));
    std::mt19937 rng(seed);
    store_test::TempFolder folder;
    const auto file = folder / "prefs.db";
    int next = 0;
    // The latest purchase known to be on disk: reported, or read back after a kill.
    int lastReported = -1;
    for (int r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        const Round round = WriteAndKill(folder.path(), next, r % 2 == 0, rng, RunBuyer);
        ASSERT_TRUE(WIFSIGNALED(round.status) && WTERMSIG(round.status) == SIGKILL)
            << "the buyer stopped on its own, status " << round.status;
        if (!round.reported.empty()) lastReported = round.reported.back();

        RawDatabase raw(file, true);
        ASSERT_TRUE(raw.IsOpen());
        ASSERT_EQ(raw.IntegrityCheck(), "ok");
        const auto rows = raw.ReadPrefs();
        const bool hasItem = rows.count("item0_1") == 1;
        ASSERT_EQ(hasItem, rows.count("current_gold") == 1) << "half a purchase on disk";
        if (!hasItem) {
            ASSERT_EQ(lastReported, -1) << "a reported purchase is missing";
            continue;
        }
        const auto item = std::get<std::int32_t>(rows.at("item0_1"));
        const auto gold = std::get<std::int32_t>(rows.at("current_gold"));
        ASSERT_EQ(item + gold, kPurse) << "item " << item << " beside wallet " << gold;
        // The buyer may have committed one purchase past its last report.
        ASSERT_GE(item, lastReported);
        ASSERT_LE(item, lastReported + 1);
        lastReported = item;
        next = item + 1;
    }
}

}  // namespace
