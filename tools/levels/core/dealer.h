#pragma once
// Random deals: four birds of each chosen colour shuffled onto the boughs.

#include <vector>

#include "levels/core/rng.h"

namespace levels {

enum class Layout {
    Stacked,    // the colours fill whole boughs, the rest start empty
    Scattered,  // the free perches are spread over the boughs
};

struct DealPlan {
    int colours = 3;
    int boughs = 5;
    Layout layout = Layout::Stacked;

    bool operator==(const DealPlan&) const = default;
};

// Rows of bird codes, perch 0 first; the colours are drawn from all bird
// templates. Never deals a complete bough.
std::vector<std::vector<int>> Deal(const DealPlan& plan, Rng& rng);

// A bough of four birds of one code: it would leave before the first move.
bool HasCompleteBough(const std::vector<std::vector<int>>& rows);

}  // namespace levels
