#pragma once
// The difficulty of every level against its number, as a PNG: the whole
// collection with its running mean above, the first levels joined level by
// level below, where the peaks and breathers of each run of ten show.

#include <string>
#include <vector>

#include "levels/core/level_report.h"

namespace levels {

struct PlotOptions {
    int width = 1400;
    int height = 1040;
    int meanWindow = 21;      // levels in the running mean
    int closeUpLevels = 100;  // the first levels again, level by level, below
    std::string fontFile;     // empty: the one found when the build was configured
};

// Answers an empty text on success, else what went wrong.
std::string WriteDifficultyPlot(const std::vector<LevelSummary>& rows, const std::string& path,
                                const PlotOptions& options = {});

}  // namespace levels
