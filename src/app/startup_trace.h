#pragma once
// Start-up timing for the start-up benchmark: with PLUMORA_STARTUP_TRACE set
// in the environment, the windowed game writes one line to standard error for
// the first frame it presents of each scene,
//   startup-trace: frame scene=NAME monotonic_us=N
// N on the system's monotonic clock (what std::chrono::steady_clock reads),
// so the measuring process compares it with its own time before the launch.
// Unset, it costs one check per frame.

#include <string>
#include <string_view>

namespace app {

class StartupTrace {
public:
    StartupTrace();

    // After each presented frame, with the scene that was drawn.
    void Frame(std::string_view sceneName) {
        if (enabled && sceneName != lastScene) Record(sceneName);
    }

private:
    void Record(std::string_view sceneName);

    bool enabled = false;
    std::string lastScene;
};

}  // namespace app
