#pragma once

#include <filesystem>

namespace bench {

struct TintCost {
    double plainMs = 0.0;     // 60 RenderCopy of 64 px birds
    double colorModMs = 0.0;  // the same, each with a colour modulation (a tint)
    double alphaModMs = 0.0;  // the same, each with an alpha modulation (a fade)
};

// Why tints are texture modulation rather than pre-tinted copies or geometry.
TintCost MeasureTintCost(const std::filesystem::path& artFolder, int frames);

}  // namespace bench
