#pragma once
// The command line of scripted headless play:
//   plumora --headless --script FILE [--data-dir DIR] [--levels FILE]
//           [--settings FILE] [--seed N] [--size WxH]

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render_backend.h"

namespace app {

struct HeadlessOptions {
    std::string script;  // a file, or "-" for standard input
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> levels;
    std::optional<std::filesystem::path> settings;
    std::optional<std::filesystem::path> assets;
    std::optional<std::uint64_t> seed;
    engine::ScreenSize size{1080, 2160};
    bool noAds = false;  // --no-ads
};

struct ParsedHeadlessOptions {
    HeadlessOptions options;
    std::string error;  // empty when the command line was understood
};

// Whether the command line asks for the headless mode at all.
bool WantsHeadless(const std::vector<std::string>& args);
ParsedHeadlessOptions ParseHeadlessOptions(const std::vector<std::string>& args);
std::string HeadlessUsageText(const std::string& program);

}  // namespace app
