/*
 * Looks for faults in the shape of levels without solving them. CheckLevelShape lists what is
 * wrong with one level; CheckDocument checks the numbering and joins those lists in document
 * order. A fault does not stop the checks after it, so one level can give several lines, and an
 * empty list means none was found.
 */
#include "levels/core/level_checks.h"

#include <map>

#include "levels/core/dealer.h"

namespace levels {

std::vector<std::string> CheckLevelShape(const LevelRecord& level) {
    std::vector<std::string> problems;
    const std::string where = "level " + std::to_string(level.no) + ": ";
    if (level.map.empty() || level.map.size() > kMaxBoughs) {
        problems.push_back(where + std::to_string(level.map.size()) + " boughs (1 to 12 fit)");
    }
    // Counted over the whole level, since a colour may be spread across boughs. The map is sorted,
    // so messages come in code order.
    std::map<int, int> birds;
    for (std::size_t b = 0; b < level.map.size(); ++b) {
        if (level.map[b].size() > kPerches) {
            problems.push_back(where + "bough " + std::to_string(b) + " holds more than 4 birds");
        }
        for (int code : level.map[b]) ++birds[code];
    }
    for (const auto& [code, count] : birds) {
        if (code < 0 || code >= kBirdTemplates) {
            problems.push_back(where + "bird code " + std::to_string(code) +
                               " has no bird template");
        }
    }
    // With no birds the loops over `birds` have nothing to report, so this case needs its own
    // test.
    if (birds.empty()) problems.push_back(where + "no birds");
    for (const auto& [code, count] : birds) {
        // Birds leave in fours: of 6 with one code, 2 would stay behind.
        if (count % kPerches != 0) {
            problems.push_back(where + std::to_string(count) + (count == 1 ? " bird" : " birds") +
                               " of code " + std::to_string(code) + " (not a multiple of 4)");
        }
    }
    if (HasCompleteBough(level.map)) problems.push_back(where + "a bough is complete at the start");
    return problems;
}

std::vector<std::string> CheckDocument(const std::vector<LevelRecord>& levels) {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (levels[i].no != expected) {
            problems.push_back("level at position " + std::to_string(expected) + " is numbered " +
                               std::to_string(levels[i].no));
        }
        for (std::string& problem : CheckLevelShape(levels[i]))
            problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace levels
