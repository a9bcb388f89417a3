#pragma once
// The difficulty ramp of the generated levels (6 on; 1 to 5 are the
// tutorials). Levels come in runs of ten: the run climbs to a peak on its
// tenth level and the next run opens with a breather.

#include <vector>

#include "levels/core/dealer.h"

namespace levels {

inline constexpr int kFirstGeneratedLevel = 6;

struct LevelPlan {
    std::vector<DealPlan> deals;  // the shapes a candidate is dealt from
    double quantile = 0.5;        // which candidate to keep, by difficulty (0 easiest)
    int minMovesPerColour = 2;    // fewer moves than this per colour is too plain
};

LevelPlan PlanFor(int no);

}  // namespace levels
