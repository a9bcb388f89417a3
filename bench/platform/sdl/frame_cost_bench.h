#pragma once

#include <filesystem>

namespace bench {

struct FrameCost {
    double backendMs = 0.0;  // median frame through SdlRenderBackend
    double floorMs = 0.0;    // median frame of the same calls made by hand
    double ratio() const { return floorMs > 0.0 ? backendMs / floorMs : 0.0; }
};

// Both paths draw the same board into a 540x1080 software-rendered surface,
// interleaved round by round so that machine noise falls on both alike.
FrameCost MeasureFrameCost(const std::filesystem::path& artFolder, int rounds, int framesPerRound);

}  // namespace bench
