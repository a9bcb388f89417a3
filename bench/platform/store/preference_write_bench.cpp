// The cost of one committed preference write through SqlitePreferenceStore,
// against a bare prepared SQLite upsert with the same journal settings.
//
// BM_PairedWrite is the figure to read: it alternates one store write and one
// bare upsert, each on its own file, timing each write alone, so both see the
// same disk and the same moment; its counters give the median and the 99th
// percentile of each, in microseconds, and their ratios (store / bare).

#include "platform/store/sqlite_preference_store.h"
#include "platform/store/store_opener.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The keys a level win touches, cycled so that every write updates a row.
constexpr std::array<const char*, 8> kKeys = {"current_level", "current_gold", "hint",
                                              "undo",          "item0_3",      "item1_2",
                                              "num_gift",      "time_show_aoa"};

class BenchFolder {
public:
    BenchFolder() {
        root = std::filesystem::temp_directory_path() /
               ("plumora-store-bench-" + std::to_string(::getpid()) + "-" +
                std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

// The baseline: what a write costs with nothing of the store around it.
class BareUpsert {
public:
    explicit BareUpsert(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // The store's log is kept as small and folded back as often (store_opener.h).
        const std::string setUp =
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=" +
            std::to_string(platform::kLogPages * 4096) +
            "; CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value, str_value) WITHOUT ROWID";
        sqlite3_exec(db, setUp.c_str(), nullptr, nullptr, nullptr);
        sqlite3_wal_autocheckpoint(db, platform::kLogPages);
        sqlite3_prepare_v3(db,
                           "INSERT INTO prefs(key, int_value, str_value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
                           "str_value = excluded.str_value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    }
    ~BareUpsert() {
        sqlite3_finalize(upsert);
        sqlite3_close_v2(db);
    }
    BareUpsert(const BareUpsert&) = delete;
    BareUpsert& operator=(const BareUpsert&) = delete;

    bool Ok() const { return upsert != nullptr; }

    void SetInt(const char* key, int value) {
        sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, value);
        sqlite3_bind_null(upsert, 3);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }

private:
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
};

// Problems go to stderr, as in the game until the engine log takes over.
platform::SqlitePreferenceStoreOptions StoreOptions(const std::filesystem::path& folder) {
    return {folder, "prefs.db", {}};
}

void BM_StoreWrite(benchmark::State& state) {
    BenchFolder folder;
    platform::SqlitePreferenceStore store(StoreOptions(folder.path()));
    if (!store.IsPersistent()) state.SkipWithError("the store did not open a file");
    int value = 0;
    for (auto _ : state) {
        store.SetInt(kKeys[value % kKeys.size()], value);
        ++value;
    }
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_BareUpsert(benchmark::State& state) {
    BenchFolder folder;
    BareUpsert bare(folder.path() / "bare.db");
    if (!bare.Ok()) state.SkipWithError("the bare database did not open");
    int value = 0;
    for (auto _ : state) {
        bare.SetInt(kKeys[value % kKeys.size()], value);
        ++value;
    }
}
BENCHMARK(BM_BareUpsert)->Unit(benchmark::kMicrosecond);

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at),
                     samples.end());
    return samples[at];
}

template <typename Write>
double TimeMicroseconds(Write&& write) {
    const auto start = Clock::now();
    write();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_PairedWrite(benchmark::State& state) {
    BenchFolder folder;
    platform::SqlitePreferenceStore store(StoreOptions(folder.path()));
    BareUpsert bare(folder.path() / "bare.db");
    if (!store.IsPersistent() || !bare.Ok()) state.SkipWithError("a database did not open");
    std::vector<double> storeTimes;
    std::vector<double> bareTimes;
    storeTimes.reserve(static_cast<std::size_t>(state.max_iterations));
    bareTimes.reserve(static_cast<std::size_t>(state.max_iterations));
    int value = 0;
    for (auto _ : state) {
        const char* key = kKeys[value % kKeys.size()];
        // Alternate who goes first, so neither always runs on caches the other warmed.
        if (value % 2 == 0) {
            storeTimes.push_back(TimeMicroseconds([&] { store.SetInt(key, value); }));
            bareTimes.push_back(TimeMicroseconds([&] { bare.SetInt(key, value); }));
        } else {
            bareTimes.push_back(TimeMicroseconds([&] { bare.SetInt(key, value); }));
            storeTimes.push_back(TimeMicroseconds([&] { store.SetInt(key, value); }));
        }
        ++value;
    }
    const double storeMedian = Percentile(storeTimes, 0.5);
    const double bareMedian = Percentile(bareTimes, 0.5);
    const double storeP99 = Percentile(storeTimes, 0.99);
    const double bareP99 = Percentile(bareTimes, 0.99);
    state.counters["store_p50_us"] = storeMedian;
    state.counters["bare_p50_us"] = bareMedian;
    state.counters["ratio_p50"] = bareMedian > 0 ? storeMedian / bareMedian : 0;
    state.counters["store_p99_us"] = storeP99;
    state.counters["bare_p99_us"] = bareP99;
    state.counters["ratio_p99"] = bareP99 > 0 ? storeP99 / bareP99 : 0;
}
BENCHMARK(BM_PairedWrite)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
