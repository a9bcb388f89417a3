/*
 * Writes a timing line to standard error when the presented scene changes.
 */
#include "app/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace app {

StartupTrace::StartupTrace() : enabled(std::getenv("PLUMORA_STARTUP_TRACE") != nullptr) {}

void StartupTrace::Record(std::string_view sceneName) {
    // Frame compares against this name, so later frames of the scene are skipped; returning to it
    // after another scene records it again.
    lastScene = std::string(sceneName);
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(stderr, "startup-trace: frame scene=%s monotonic_us=%lld\n", lastScene.c_str(),
                 static_cast<long long>(now.count()));
    std::fflush(stderr);
}

}  // namespace app
