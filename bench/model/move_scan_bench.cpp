// CheckMoveNext runs after every move; these are its costliest 12-bough
// boards: no candidate (one full scan), and two candidates that both need the
// lookahead (three full scans and two virtual moves), plus the early stop.

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "model/bough_core.h"
#include "model/level_core.h"
#include "model/level_refs.h"

namespace {

using Rows = std::vector<std::vector<int>>;

class Board {
public:
    explicit Board(const Rows& rows) {
        model::LevelData data;
        for (const auto& codes : rows) data.map.push_back(model::Bough{codes});
        model::LevelRefs::InitMap(data);
        std::vector<model::BoughCore*> pointers;
        for (std::size_t id = 0; id <= rows.size(); ++id) {
            boughs.emplace_back(static_cast<int>(id), &level);
            pointers.push_back(&boughs.back());
        }
        level.SetBoughs(pointers);
        level.numBough = static_cast<int>(rows.size());
    }
    ~Board() { model::LevelRefs::Reset(); }

    model::LevelCore level;

private:
    std::deque<model::BoughCore> boughs;
};

// Nine full boughs whose tops never meet an open bough's.
Rows WithFullBoughs(Rows rows) {
    for (int i = 0; rows.size() < 12; ++i) rows.push_back({2 + i % 5, 3 + i % 4, 4, 5 + i % 3});
    return rows;
}

void RunCheckMoveNext(benchmark::State& state, const Rows& rows, bool expected) {
    Board board(rows);
    if (board.level.CheckMoveNext() != expected) state.SkipWithError("unexpected answer");
    for (auto _ : state) {
        bool answer = board.level.CheckMoveNext();
        benchmark::DoNotOptimize(answer);
    }
}

void BM_CheckMoveNext_TwoCandidatesBothLookedAhead(benchmark::State& state) {
    RunCheckMoveNext(state, WithFullBoughs({{1, 0, 1, 1}, {1, 1}, {0, 1, 1, 1}}), false);
}
BENCHMARK(BM_CheckMoveNext_TwoCandidatesBothLookedAhead);

void BM_CheckMoveNext_OneCandidateLookedAhead(benchmark::State& state) {
    RunCheckMoveNext(state, WithFullBoughs({{2, 1, 0, 3}, {2, 0, 2}, {0, 2, 2, 2}}), false);
}
BENCHMARK(BM_CheckMoveNext_OneCandidateLookedAhead);

void BM_CheckMoveNext_NoCandidate(benchmark::State& state) {
    RunCheckMoveNext(state, WithFullBoughs({}), false);
}
BENCHMARK(BM_CheckMoveNext_NoCandidate);

void BM_CheckMoveNext_ThirdCandidateStops(benchmark::State& state) {
    RunCheckMoveNext(state, WithFullBoughs({{7}, {7}, {7}, {7}}), true);
}
BENCHMARK(BM_CheckMoveNext_ThirdCandidateStops);

}  // namespace
