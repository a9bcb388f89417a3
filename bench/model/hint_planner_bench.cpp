// The hint that shows the way plans on the player's board a slice at a time
// (HintPlanner::kBoardsPerFrame boards a frame). Two sets of boards: every
// shipped level from its start, and 1,000 mid-game boards (a shipped level
// at random, then up to 40 random legal moves, a quarter of them with the
// extra bough added first). For each board, the time from the first slice to
// the verdict (for a lost board that is two searches: as it stands, then with
// the extra bough where the level still offers it), the frames the slices
// span, and the costliest single slice, which is what one frame pays (its
// target: a quarter of a 60 Hz frame). The floor is the same planning with
// no slices, in one call, timed beside it (alternating who goes first), so
// the ratio of the medians is what cutting the search into slices costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/hint_planner.h"
#include "model/level_manager.h"
#include "paired_timing.h"

namespace {

using model::HintPlanner;
using model::search::PackedBoard;
using model_bench::TimeMs;

constexpr double kSliceTargetMs = 4.0;
constexpr std::size_t kMidGameBoards = 1000;
constexpr int kMaxRandomMoves = 40;

struct PlayerBoard {
    int level = 0;
    PackedBoard board;
    bool extraOffered = false;
};

std::vector<PlayerBoard> ShippedStarts() {
    std::vector<PlayerBoard> boards;
    const auto manager = model::ParseLevelManager(model_bench::Document());
    if (!manager) return boards;
    for (const model::LevelData& level : manager->levels) {
        std::vector<std::vector<int>> rows;
        for (const model::Bough& bough : level.map) rows.push_back(bough.values);
        const PackedBoard board = PackedBoard::FromRows(rows);
        boards.push_back({level.no, board, board.BoughCount() < model::search::kMaxBoughs});
    }
    return boards;
}

std::vector<PlayerBoard> MidGame(const std::vector<PlayerBoard>& starts) {
    std::vector<PlayerBoard> boards;
    if (starts.empty()) return boards;
    std::mt19937 rng(20261223);
    std::vector<model::search::Move> moves;
    while (boards.size() < kMidGameBoards) {
        PlayerBoard b = starts[rng() % starts.size()];
        if (b.extraOffered && rng() % 4 == 0) {
            b.board.AddEmptyBough();
            b.extraOffered = false;
        }
        const int randomMoves = static_cast<int>(rng() % (kMaxRandomMoves + 1));
        for (int m = 0; m < randomMoves; ++m) {
            model::search::LegalMoves(b.board, moves);
            if (moves.empty()) break;
            const model::search::Move move = moves[rng() % moves.size()];
            b.board.Play(move.src, move.des);
        }
        if (!b.board.IsWon()) boards.push_back(b);
    }
    return boards;
}

struct Planned {
    double ms = 0;
    double costliestSliceMs = 0;
    std::size_t slices = 0;
    HintPlanner::Verdict verdict = HintPlanner::Verdict::searching;
};

Planned Plan(const PlayerBoard& b, std::size_t slice) {
    Planned planned;
    planned.ms = TimeMs([&] {
        HintPlanner planner;
        planner.Follow(b.board, b.extraOffered);
        bool decided = false;
        while (!decided) {
            planned.costliestSliceMs = std::max(planned.costliestSliceMs,
                                                TimeMs([&] { decided = planner.Advance(slice); }));
            ++planned.slices;
        }
        planned.verdict = planner.verdict();
    });
    return planned;
}

void RunPlans(benchmark::State& state, const std::vector<PlayerBoard>& boards) {
    if (boards.empty()) {
        state.SkipWithError("assets/levels.json not found");
        return;
    }
    std::vector<double> planMs;
    std::vector<double> floorMs;
    double costliestSlice = 0;
    std::size_t mostSlices = 0;
    int slowest = 0;
    int lost = 0;
    int savedByExtra = 0;
    int tooLarge = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const bool slicedFirst = i % 2 == 0;
            Planned whole;
            if (!slicedFirst) whole = Plan(boards[i], static_cast<std::size_t>(-1));
            const Planned sliced = Plan(boards[i], HintPlanner::kBoardsPerFrame);
            if (slicedFirst) whole = Plan(boards[i], static_cast<std::size_t>(-1));
            if (planMs.empty() || sliced.ms > *std::max_element(planMs.begin(), planMs.end())) {
                slowest = boards[i].level;
            }
            planMs.push_back(sliced.ms);
            floorMs.push_back(whole.ms);
            costliestSlice = std::max(costliestSlice, sliced.costliestSliceMs);
            mostSlices = std::max(mostSlices, sliced.slices);
            lost += sliced.verdict == HintPlanner::Verdict::lost;
            savedByExtra += sliced.verdict == HintPlanner::Verdict::needsExtraBough;
            tooLarge += sliced.verdict == HintPlanner::Verdict::tooLarge;
        }
    }
    model_bench::SetFigures(state, "plan", planMs);
    model_bench::SetFigures(state, "floor", floorMs);
    const double floorMedian = model_bench::Median(floorMs);
    state.counters["ratio_p50"] = floorMedian > 0 ? model_bench::Median(planMs) / floorMedian : 0;
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["slowest_level"] = slowest;
    state.counters["frames_max"] = static_cast<double>(mostSlices);
    state.counters["slice_max_ms"] = costliestSlice;
    state.counters["target_ms"] = kSliceTargetMs;
    state.counters["lost"] = lost;
    state.counters["extra_saves"] = savedByExtra;
    state.counters["too_large"] = tooLarge;
}

const std::vector<PlayerBoard>& Starts() {
    static const std::vector<PlayerBoard> boards = ShippedStarts();
    return boards;
}

void BM_HintPlan_ShippedStarts(benchmark::State& state) {
    RunPlans(state, Starts());
}
BENCHMARK(BM_HintPlan_ShippedStarts)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HintPlan_MidGame(benchmark::State& state) {
    RunPlans(state, MidGame(Starts()));
}
BENCHMARK(BM_HintPlan_MidGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
