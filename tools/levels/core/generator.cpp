/*
 * Builds the collection level by level, each from its own random stream. Generate takes a tutorial
 * as it is, or gathers solvable deals, sorts them by difficulty and picks the one at the plan's
 * quantile. GenerateCollection calls it in number order and adds each board's key to `taken`, so
 * later levels avoid it. The number and order of draws from the Rng decide the boards, so a change
 * there changes what a seed gives.
 */
#include "levels/core/generator.h"

#include <algorithm>
#include <cmath>

#include "levels/core/dealer.h"
#include "levels/core/tutorial_levels.h"

namespace levels {
namespace {

// A deal must be proved one way or the other well inside this.
constexpr SolveOptions kDealSearch{2'000'000};
// Tight shapes are mostly unsolvable; give up on a candidate after this.
constexpr int kDealsPerCandidate = 40;

struct Candidate {
    std::vector<std::vector<int>> rows;
    Solution solution;
    Rating rating;
};

// Too short for its colours: at 2 moves per colour, a deal of 5 colours is plain with 9 moves and
// kept with 10.
bool IsPlain(const Solution& solution, const DealPlan& deal, const LevelPlan& plan) {
    return solution.minMoves < plan.minMovesPerColour * deal.colours;
}

}  // namespace

std::uint64_t Generator::LevelSeed(int no) const {
    // The unsigned product wraps around by definition, so a large level number still gives a valid
    // seed.
    std::uint64_t state = seed ^ (0xd1b54a32d192ed03ull * static_cast<std::uint64_t>(no));
    return SplitMix64(state);
}

GeneratedLevel Generator::Judge(const LevelRecord& record, std::uint64_t ratingSeed) {
    GeneratedLevel level;
    level.record = record;
    const PackedBoard board = PackedBoard::FromRows(record.map);
    level.verdict = SolveLevel(board, true, kDealSearch);
    const bool plain = level.verdict.plain.Solved();
    level.usesExtraBough = !plain && level.verdict.withExtra.Solved();
    if (plain || level.usesExtraBough) {
        // The rating needs the board its solution was found on, so the extra bough is added to a
        // copy. A level solved neither way keeps the default rating.
        PackedBoard played = board;
        if (level.usesExtraBough) played.AddEmptyBough();
        level.rating =
            RateLevel(played, plain ? level.verdict.plain : level.verdict.withExtra, ratingSeed);
    }
    return level;
}

GeneratedLevel Generator::Generate(int no, const std::set<StateKey>& taken) const {
    if (no < kFirstGeneratedLevel) return Judge({no, TutorialLevel(no)}, LevelSeed(no));

    const LevelPlan plan = PlanFor(no);
    Rng rng(LevelSeed(no));
    std::vector<Candidate> candidates;
    for (int c = 0; c < kCandidatesPerLevel; ++c) {
        const DealPlan& deal = plan.deals[rng.Below(static_cast<std::uint32_t>(plan.deals.size()))];
        for (int attempt = 0; attempt < kDealsPerCandidate; ++attempt) {
            Candidate candidate{Deal(deal, rng), {}, {}};
            const PackedBoard board = PackedBoard::FromRows(candidate.rows);
            // Checked before solving, since a lookup costs far less than a search. A repeat uses
            // up an attempt like an unsolvable or plain deal, so a slot can end without a
            // candidate.
            if (taken.contains(board.Key())) continue;
            candidate.solution = Solve(board, kDealSearch);
            if (!candidate.solution.Solved() || IsPlain(candidate.solution, deal, plan)) continue;
            candidate.rating = RateLevel(board, candidate.solution, rng.Next());
            candidates.push_back(std::move(candidate));
            break;
        }
    }
    // Every plan deals solvable boards often enough that a level never comes
    // out empty; should it, a plain stacked deal of the same size stands in.
    const DealPlan fallback{plan.deals[0].colours, std::min(plan.deals[0].colours + 2, kMaxBoughs)};
    // The minimum length is not asked for here. The loop runs until one deal is both solvable and
    // new, which leaves exactly one candidate.
    while (candidates.empty()) {
        Candidate candidate{Deal(fallback, rng), {}, {}};
        const PackedBoard board = PackedBoard::FromRows(candidate.rows);
        candidate.solution = Solve(board, kDealSearch);
        if (!candidate.solution.Solved() || taken.contains(board.Key())) continue;
        candidate.rating = RateLevel(board, candidate.solution, rng.Next());
        candidates.push_back(std::move(candidate));
    }
    // Stable, so deals of equal difficulty keep the order they were dealt in and the pick stays
    // the same from run to run.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return a.rating.difficulty < b.rating.difficulty;
    });
    // 0 picks the easiest and 1 the hardest. With 16 candidates, 0.5 gives 7.5, which rounds to
    // index 8.
    const auto pick = static_cast<std::size_t>(
        std::lround(plan.quantile * static_cast<double>(candidates.size() - 1)));
    const Candidate& chosen = candidates[pick];

    GeneratedLevel level;
    level.record = {no, chosen.rows};
    // Candidates hold only a plain solution, while the level carries a full verdict.
    // usesExtraBough stays false because the chosen deal was solved without it.
    level.verdict = SolveLevel(PackedBoard::FromRows(chosen.rows), true, kDealSearch);
    level.rating = chosen.rating;
    return level;
}

std::vector<GeneratedLevel> Generator::GenerateCollection(
    int count, const std::function<void(const GeneratedLevel&)>& progress) const {
    std::vector<GeneratedLevel> collection;
    std::set<StateKey> taken;
    for (int no = 1; no <= count; ++no) {
        GeneratedLevel level = Generate(no, taken);
        // The key has to be read before the level is moved into the collection, which takes its
        // rows away.
        taken.insert(PackedBoard::FromRows(level.record.map).Key());
        if (progress) progress(level);
        collection.push_back(std::move(level));
    }
    return collection;
}

}  // namespace levels
