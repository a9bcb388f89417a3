#pragma once
// SDL, SDL_ttf and SDL_image for the lifetime of a run. Construct it before
// any window, texture, font or sound, and let it go after them.

#include <SDL.h>

namespace platform {

class SdlRuntime {
public:
    // subsystems: SDL_INIT_VIDEO for a window, 0 for offscreen drawing.
    explicit SdlRuntime(Uint32 subsystems);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return ready; }

private:
    bool ready = false;
};

}  // namespace platform
