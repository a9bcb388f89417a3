#pragma once
// The game in a window: events in, a frame out, and nothing at all while
// nothing moves.
//
// Each turn of the loop:
//   1. events   SDL events go to the router (pointer, pause, quit, resize);
//               when the last frame left nothing in motion, the loop blocks
//               in SDL_WaitEventTimeout instead of drawing again.
//   2. frame    real time since the last frame advances the toast and the
//               camera shake, then World::Tick runs the frame and draws it.
//               The first frame after an idle wait lasts one frame at most:
//               nothing waited on the clock meanwhile, and the tap that woke
//               the game must not find its answer a third of a second along.
//               Time in the background does count (the headless run agrees).
//   3. pacing   vsync where the renderer has it; and a sleep to the next
//               60 Hz slot, so a renderer that only claims vsync does not spin.
// While the app is in the background no frames are drawn at all.

#include "app/app_options.h"

#include <filesystem>

namespace app {

// The process exit code: 0 after a clean close.
int RunWindowed(const AppOptions& options, const std::filesystem::path& assetFolder);

}  // namespace app
