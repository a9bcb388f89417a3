#pragma once
// Deterministic level generation: every level has its own random stream,
// drawn from the collection's seed and the level number, so one level can be
// dealt again without dealing the ones before it. The only link between
// levels is that a board already in the collection is not used twice.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "levels/core/board_search.h"
#include "levels/core/level_document.h"
#include "levels/core/rating.h"
#include "levels/core/schedule.h"

namespace levels {

struct GeneratedLevel {
    LevelRecord record;
    LevelVerdict verdict;
    Rating rating;
    bool usesExtraBough = false;  // the recorded solution needs the extra bough
};

inline constexpr int kCandidatesPerLevel = 16;

class Generator {
public:
    explicit Generator(std::uint64_t seed) : seed(seed) {}

    // Level `no`, avoiding the boards of `taken` (canonical keys). Levels 1
    // to 5 are the tutorials.
    GeneratedLevel Generate(int no, const std::set<StateKey>& taken) const;

    // Levels 1..count in order; `progress` is told after every level.
    std::vector<GeneratedLevel> GenerateCollection(
        int count, const std::function<void(const GeneratedLevel&)>& progress = {}) const;

    // The same level judged as the collection judges it (tutorials too).
    static GeneratedLevel Judge(const LevelRecord& record, std::uint64_t ratingSeed);

    std::uint64_t LevelSeed(int no) const;

private:
    std::uint64_t seed;
};

}  // namespace levels
