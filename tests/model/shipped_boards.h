#pragma once
// The shipped level document's boards, for the search and planner tests.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/level_manager.h"

namespace model::testing {

inline std::vector<LevelData> ShippedLevels() {
    std::ifstream file(std::filesystem::path(PLUMORA_ASSET_DIR) / "levels.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::optional<LevelManager> parsed = ParseLevelManager(text.str());
    return parsed ? parsed->levels : std::vector<LevelData>{};
}

inline std::vector<std::vector<int>> RowsOf(const LevelData& level) {
    std::vector<std::vector<int>> rows;
    for (const Bough& bough : level.map) rows.push_back(bough.values);
    return rows;
}

}  // namespace model::testing
