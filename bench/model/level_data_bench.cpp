// getLevelData reads the level document on every level load. These measure
// it on the shipped assets/levels.json, each call timed alone against a floor
// timed beside it (alternating who goes first); the counters give the min,
// median and max of each in milliseconds, the ratio of the medians and the
// target.
//
// BM_GetLevelDataFirstRead: a document not read before (two texts that differ
//   in one trailing byte, alternated), against the floor of bare simdjson
//   on-demand calls walking the same text and reading every number. In the
//   game this is paid once, by the loading scene (LocateLevelRecords), so it
//   carries no target of its own.
// BM_GetLevelDataInGame: the first getLevelData of a document the loading
//   scene has located (alternated texts, each located untimed), as the game's
//   first level load; against the floor of comparing the bytes with the last
//   ones.
// BM_GetLevelDataRepeat: the same bytes again, as on every level load after
//   the first, against the same floor.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <string>

#include "model/level_core.h"
#include "model/level_document_reader.h"
#include "model/level_refs.h"
#include "paired_timing.h"

namespace {

using model_bench::Document;
using model_bench::TimeMs;

constexpr double kTargetMs = 1.0;

// The bare walk: every level's number and every bird code read as integers.
std::int64_t WalkDocument(simdjson::ondemand::parser& parser, const simdjson::padded_string& text) {
    std::int64_t sum = 0;
    auto document = parser.iterate(text);
    for (auto level : document["levels"]) {
        for (auto field : level.get_object()) {
            if (field.key() == "no") {
                sum += field.value().get_int64().value_unsafe();
            } else {
                for (auto bough : field.value().get_array()) {
                    for (auto code : bough["values"]) sum += code.get_int64().value_unsafe();
                }
            }
        }
    }
    return sum;
}

template <typename Measured, typename Floor>
void Paired(benchmark::State& state, Measured&& measured, Floor&& floor) {
    model_bench::Paired(state, "get", measured, floor);
    state.counters["target_ms"] = kTargetMs;
}

template <typename Measured, typename Floor>
void PairedWithoutTarget(benchmark::State& state, Measured&& measured, Floor&& floor) {
    model_bench::Paired(state, "get", measured, floor);
}

void BM_GetLevelDataFirstRead(benchmark::State& state) {
    if (Document().empty()) state.SkipWithError("assets/levels.json not found");
    const int levelID = static_cast<int>(state.range(0));
    const std::string texts[2] = {Document(), Document() + "\n"};
    const simdjson::padded_string padded[2] = {simdjson::padded_string(texts[0]),
                                               simdjson::padded_string(texts[1])};
    simdjson::ondemand::parser parser;
    model::LevelCore level;
    int measuredTurn = 0;
    int floorTurn = 0;
    PairedWithoutTarget(
        state,
        [&] {
            level.levelSources = texts[measuredTurn++ % 2];
            const double ms = TimeMs([&] { level.getLevelData(levelID); });
            benchmark::DoNotOptimize(level.numBoughToWin);
            return ms;
        },
        [&] {
            const auto& text = padded[floorTurn++ % 2];
            return TimeMs([&] { benchmark::DoNotOptimize(WalkDocument(parser, text)); });
        });
    if (level.levelData.no != levelID) state.SkipWithError("level not found");
    model::LevelRefs::Reset();
}

void BM_GetLevelDataInGame(benchmark::State& state) {
    if (Document().empty()) state.SkipWithError("assets/levels.json not found");
    const int levelID = static_cast<int>(state.range(0));
    const std::string texts[2] = {Document(), Document() + "\n"};
    model::LevelCore level;
    std::string last;
    int turn = 0;
    Paired(
        state,
        [&] {
            level.levelSources = texts[turn++ % 2];
            if (!model::LocateLevelRecords(level.levelSources)) {
                state.SkipWithError("the shipped document left to the general parser");
            }
            const double ms = TimeMs([&] { level.getLevelData(levelID); });
            benchmark::DoNotOptimize(level.numBoughToWin);
            return ms;
        },
        [&] {
            last = level.levelSources;
            return TimeMs([&] { benchmark::DoNotOptimize(level.levelSources == last); });
        });
    if (level.levelData.no != levelID) state.SkipWithError("level not found");
    model::LevelRefs::Reset();
}

void BM_GetLevelDataRepeat(benchmark::State& state) {
    if (Document().empty()) state.SkipWithError("assets/levels.json not found");
    const int levelID = static_cast<int>(state.range(0));
    model::LevelCore level;
    level.levelSources = Document();
    level.getLevelData(levelID);
    const std::string last = Document();
    Paired(
        state,
        [&] {
            const double ms = TimeMs([&] { level.getLevelData(levelID); });
            benchmark::DoNotOptimize(level.numBoughToWin);
            return ms;
        },
        [&] { return TimeMs([&] { benchmark::DoNotOptimize(level.levelSources == last); }); });
    if (level.levelData.no != levelID) state.SkipWithError("level not found");
    model::LevelRefs::Reset();
}

BENCHMARK(BM_GetLevelDataFirstRead)
    ->Arg(1)
    ->Arg(907)
    ->Arg(2000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetLevelDataInGame)
    ->Arg(1)
    ->Arg(907)
    ->Arg(2000)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetLevelDataRepeat)
    ->Arg(1)
    ->Arg(907)
    ->Arg(2000)
    ->Iterations(300)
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
