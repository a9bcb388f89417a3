#pragma once
// The difficulty of every level against its number, as a PNG.

#include <string>
#include <vector>

#include "levels/core/level_report.h"

namespace levels {

struct PlotOptions {
    int width = 1400;
    int height = 700;
    int meanWindow = 21;  // levels in the running mean
};

// Answers an empty text on success, else what went wrong.
std::string WriteDifficultyPlot(const std::vector<LevelSummary>& rows, const std::string& path,
                                const PlotOptions& options = {});

}  // namespace levels
