#pragma once
// `plumora --screenshot FILE.png`: the game with no window on a fixed 60 Hz
// clock and the dummy sound driver, run for the settle time (long enough for
// the entry animations by default), its last frame written as a PNG.

#include <filesystem>

#include "app/app_options.h"

namespace app {

// 0 when the picture was written and every asset loaded; 1 when no picture
// could be written; 2 when it was written but assets were missing.
int RunScreenshot(const AppOptions& options, const std::filesystem::path& assetFolder);

}  // namespace app
