#pragma once
// The game's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render_backend.h"

namespace app {

struct AppOptions {
    engine::ScreenSize size{540, 1080};  // logical window size; its shape is the game's
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> screenshot;
    double settleSeconds = 4.0;  // game time run before the screenshot is taken
    bool noAds = false;  // --no-ads: the ad-free build at run time
    bool help = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
std::string UsageText(const std::string& program);

}  // namespace app
