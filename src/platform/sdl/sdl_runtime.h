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

// SDL's X11 video opens an input method, and Xlib's built-in one first parses
// the locale's whole compose table: about 8 ms of the start. The game takes
// no typed text, so unless the player named a table (XCOMPOSEFILE) an empty
// one is given while the video starts; programs started later (a browser for
// a link) do not get it. The environment is not safe to change while another
// thread reads it: construct this before any thread starts, and Restore once
// no other thread runs.
class NoComposeTable {
public:
    NoComposeTable();
    ~NoComposeTable();
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

    void Restore();

private:
    static constexpr const char* kName = "XCOMPOSEFILE";
    bool set;
};

}  // namespace platform
