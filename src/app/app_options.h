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
    bool sizeGiven = false;  // --size was on the command line (else the remembered size)
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    std::optional<std::filesystem::path> screenshot;
    double settleSeconds = 4.0;  // game time run before the screenshot is taken
    bool noAds = false;          // --no-ads: the ad-free build at run time
    bool fullscreen = false;     // start full screen (F11 toggles it in the window)
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
// Every option of the game, the window's and the headless mode's, a line each.
std::string UsageText(const std::string& program);
// "plumora 0.1.0": the project version the build was made from.
std::string VersionText();

}  // namespace app
