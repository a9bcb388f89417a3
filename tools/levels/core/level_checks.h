#pragma once
// The rules every shipped level keeps, as readable complaints.

#include <string>
#include <vector>

#include "levels/core/level_document.h"

namespace levels {

// Board shape and bird counts of one level: at most 12 boughs of at most 4
// birds, codes of existing bird templates, every colour a multiple of four,
// no bough complete before the first move.
std::vector<std::string> CheckLevelShape(const LevelRecord& level);

// Numbers from 1 without gaps or repeats, then every level's shape.
std::vector<std::string> CheckDocument(const std::vector<LevelRecord>& levels);

}  // namespace levels
