#include "levels/core/schedule.h"

#include <algorithm>
#include <array>

namespace levels {
namespace {

constexpr DealPlan Stacked(int colours, int boughs) {
    return {colours, boughs, Layout::Stacked};
}
constexpr DealPlan Scattered(int colours, int boughs) {
    return {colours, boughs, Layout::Scattered};
}

struct Stage {
    int firstLevel;
    std::vector<DealPlan> deals;  // a candidate's shape is drawn from these
};

// Boughs and colours grow first; from level 251 the board is near full size
// and the squeeze comes from fewer free perches (one empty bough's worth).
// Each stage's mix is harder on average than the one before it.
const std::vector<Stage> kStages = {
    {6, {Stacked(3, 5)}},
    {11, {Stacked(4, 6), Scattered(3, 5)}},
    {21, {Stacked(5, 7), Scattered(4, 6)}},
    {41, {Stacked(6, 8), Scattered(5, 7)}},
    {71, {Stacked(7, 9), Scattered(6, 8)}},
    {111, {Stacked(8, 10), Scattered(7, 9), Stacked(6, 7)}},
    {171, {Stacked(9, 11), Scattered(8, 10), Stacked(7, 8)}},
    {251, {Stacked(10, 12), Scattered(9, 11), Stacked(8, 9)}},
    {401, {Stacked(10, 12), Scattered(10, 12), Stacked(9, 10)}},
    {601, {Stacked(10, 12), Stacked(9, 10), Stacked(10, 11)}},
    {901, {Stacked(10, 12), Stacked(10, 11), Stacked(11, 12)}},
    {1301, {Stacked(10, 12), Stacked(10, 11), Stacked(11, 12), Stacked(11, 12)}},
    {1701, {Stacked(10, 11), Stacked(11, 12), Stacked(11, 12)}},
};

// Where in the run of ten a level sits, as a shift of the kept quantile: the
// tenth is the peak, the first after it the breather.
constexpr std::array<double, 10> kWave = {0.35,  -0.25, -0.18, -0.12, -0.07,
                                          -0.03, 0.01,  0.05,  0.09,  0.13};

constexpr int kLastPlannedLevel = 2000;

}  // namespace

LevelPlan PlanFor(int no) {
    std::size_t s = 0;
    while (s + 1 < kStages.size() && kStages[s + 1].firstLevel <= no) ++s;
    // Within every mix the kept candidate drifts from the easier third
    // towards the harder, over the whole collection.
    const double progress = std::clamp(
        static_cast<double>(no - kFirstGeneratedLevel) / (kLastPlannedLevel - kFirstGeneratedLevel),
        0.0, 1.0);
    LevelPlan plan;
    plan.deals = kStages[s].deals;
    plan.quantile =
        std::clamp(0.35 + 0.3 * progress + kWave[static_cast<std::size_t>(no % 10)], 0.0, 1.0);
    return plan;
}

}  // namespace levels
