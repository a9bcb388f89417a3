// Solving every shipped level on one core: total time, states per second
// and the slowest level. Run with --benchmark_filter to pick one.

#include <benchmark/benchmark.h>

#include <chrono>

#include "levels/core/board_search.h"
#include "levels/core/level_document.h"

namespace {

std::vector<levels::PackedBoard> ShippedBoards() {
    const auto text = levels::ReadTextFile(std::string(PLUMORA_ASSET_DIR) + "/levels.json");
    std::vector<levels::PackedBoard> boards;
    if (!text) return boards;
    for (const auto& level :
         levels::ReadLevelDocument(*text).value_or(std::vector<levels::LevelRecord>{})) {
        boards.push_back(levels::PackedBoard::FromRows(level.map));
    }
    return boards;
}

const std::vector<levels::PackedBoard> kBoards = ShippedBoards();

// One iteration solves the whole collection as the validator does (with the
// extra bough where the level needs it).
void BM_SolveCollection(benchmark::State& state) {
    if (kBoards.empty()) {
        state.SkipWithError("no shipped levels found");
        return;
    }
    std::size_t states = 0;
    double slowest = 0;
    std::size_t slowestLevel = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBoards.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const levels::LevelVerdict verdict = levels::SolveLevel(kBoards[i], false);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            states += verdict.plain.statesExplored + verdict.withExtra.statesExplored;
            benchmark::DoNotOptimize(verdict.plain.minMoves);
            if (seconds > slowest) {
                slowest = seconds;
                slowestLevel = i + 1;
            }
        }
    }
    state.counters["levels"] = static_cast<double>(kBoards.size());
    state.counters["states_per_s"] =
        benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["slowest_level"] = static_cast<double>(slowestLevel);
    state.counters["slowest_ms"] = slowest * 1000.0;
}
BENCHMARK(BM_SolveCollection)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The largest board dealt late in the collection, alone.
void BM_SolveLastLevel(benchmark::State& state) {
    if (kBoards.empty()) {
        state.SkipWithError("no shipped levels found");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(levels::Solve(kBoards.back()).minMoves);
}
BENCHMARK(BM_SolveLastLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
