// getLevelData parses the whole level document on every level load. These
// measure it on the shipped assets/levels.json.
//
// BM_GetLevelDataPaired is the figure to read: it alternates one getLevelData
// and one bare simdjson parse of the same text (the floor: the parse without
// records), timing each alone; its counters give the min, median and max of
// each in milliseconds, the ratio of the medians and the target.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/level_core.h"
#include "model/level_refs.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 1.0;

const std::string& Document() {
    static const std::string document = [] {
        std::ifstream file(std::filesystem::path(PLUMORA_ASSET_DIR) / "levels.json",
                           std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }();
    return document;
}

template <typename Work>
double TimeMs(Work&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void SetFigures(benchmark::State& state, const std::string& name, const std::vector<double>& ms) {
    if (ms.empty()) return;
    state.counters[name + "_min_ms"] = *std::min_element(ms.begin(), ms.end());
    state.counters[name + "_p50_ms"] = Median(ms);
    state.counters[name + "_max_ms"] = *std::max_element(ms.begin(), ms.end());
}

void BM_GetLevelDataPaired(benchmark::State& state) {
    if (Document().empty()) state.SkipWithError("assets/levels.json not found");
    model::LevelCore level;
    level.levelSources = Document();
    const int levelID = static_cast<int>(state.range(0));
    simdjson::dom::parser parser;
    std::vector<double> levelMs;
    std::vector<double> floorMs;
    bool even = true;
    for (auto _ : state) {
        const auto measured = [&] {
            levelMs.push_back(TimeMs([&] { level.getLevelData(levelID); }));
            benchmark::DoNotOptimize(level.numBoughToWin);
        };
        const auto floor = [&] {
            floorMs.push_back(TimeMs([&] {
                auto root = parser.parse(Document());
                benchmark::DoNotOptimize(root);
            }));
        };
        // Alternate who goes first, so neither always runs on caches the other warmed.
        if (even) {
            measured();
            floor();
        } else {
            floor();
            measured();
        }
        even = !even;
    }
    if (level.levelData.no != levelID) state.SkipWithError("level not found");
    SetFigures(state, "get", levelMs);
    SetFigures(state, "floor", floorMs);
    const double floorMedian = Median(floorMs);
    state.counters["ratio_p50"] = floorMedian > 0 ? Median(levelMs) / floorMedian : 0;
    state.counters["target_ms"] = kTargetMs;
    state.counters["doc_KiB"] = static_cast<double>(Document().size()) / 1024.0;
    model::LevelRefs::Reset();
}
BENCHMARK(BM_GetLevelDataPaired)->Arg(1)->Arg(907)->Arg(2000)->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The general JSON parser alone, which getLevelData falls back on for texts
// the fast reader leaves to it.
void BM_ParseWithGeneralJson(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = model::ParseLevelManagerWithJson(Document());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseWithGeneralJson)->Unit(benchmark::kMillisecond);

}  // namespace
