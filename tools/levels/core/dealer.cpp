#include "levels/core/dealer.h"

#include <algorithm>
#include <numeric>

#include "levels/core/board_search.h"

namespace levels {
namespace {

std::vector<int> ShuffledBirds(int colours, Rng& rng) {
    std::vector<int> codes(kBirdTemplates);
    std::iota(codes.begin(), codes.end(), 0);
    rng.Shuffle(codes);
    std::vector<int> birds;
    // The front of a shuffled list gives distinct codes; `colours` may not exceed kBirdTemplates.
    // 3 colours make 12 birds.
    for (int c = 0; c < colours; ++c) birds.insert(birds.end(), kPerches, codes[c]);
    rng.Shuffle(birds);
    return birds;
}

// How many birds each bough holds.
std::vector<int> Fills(const DealPlan& plan, Rng& rng) {
    std::vector<int> fills(static_cast<std::size_t>(plan.boughs), 0);
    if (plan.layout == Layout::Stacked) {
        std::fill_n(fills.begin(), plan.colours, kPerches);
        return fills;
    }
    // Every bough gets a bird first, so that scattered deals have no empty
    // bough to lean on; the rest go one at a time to boughs with room.
    int left = plan.colours * kPerches;
    for (int& fill : fills) {
        if (left == 0) break;
        fill = 1;
        --left;
    }
    // Ends only if the boughs have enough perches: 5 colours are 20 birds and need at least 5
    // boughs.
    while (left > 0) {
        const auto b = rng.Below(static_cast<std::uint32_t>(plan.boughs));
        if (fills[b] < kPerches) {
            ++fills[b];
            --left;
        }
    }
    return fills;
}

}  // namespace

bool HasCompleteBough(const std::vector<std::vector<int>>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const std::vector<int>& row) {
        return row.size() == kPerches &&
               std::all_of(row.begin(), row.end(), [&](int code) { return code == row[0]; });
    });
}

std::vector<std::vector<int>> Deal(const DealPlan& plan, Rng& rng) {
    for (;;) {
        const std::vector<int> birds = ShuffledBirds(plan.colours, rng);
        const std::vector<int> fills = Fills(plan, rng);
        std::vector<std::vector<int>> rows(fills.size());
        std::size_t next = 0;
        for (std::size_t b = 0; b < rows.size(); ++b) {
            for (int p = 0; p < fills[b]; ++p) rows[b].push_back(birds[next++]);
        }
        if (!HasCompleteBough(rows)) return rows;
    }
}

}  // namespace levels
