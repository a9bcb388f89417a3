#include "platform/sdl/sdl_runtime.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace platform {
namespace {

// SDL's X11 video opens an input method, and Xlib's built-in one first parses
// the locale's whole compose table: about 8 ms of the start. The game takes
// no typed text, so unless the player named a table an empty one is given for
// that moment; programs started later (a browser for a link) do not get it.
class NoComposeTable {
public:
    NoComposeTable() : set(std::getenv(kName) == nullptr && setenv(kName, "/dev/null", 0) == 0) {}
    ~NoComposeTable() {
        if (set) unsetenv(kName);
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static constexpr const char* kName = "XCOMPOSEFILE";
    bool set;
};

bool InitSdl(Uint32 subsystems) {
    if ((subsystems & SDL_INIT_VIDEO) == 0) return SDL_Init(subsystems) == 0;
    NoComposeTable noCompose;
    return SDL_Init(subsystems) == 0;
}

}  // namespace

SdlRuntime::SdlRuntime(Uint32 subsystems) {
    // A phone's touch is the pointer; a desktop mouse must not also act as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!InitSdl(subsystems | SDL_INIT_EVENTS)) {
        engine::Log::Error(std::string("SDL: ") + SDL_GetError());
        return;
    }
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    ready = true;
}

SdlRuntime::~SdlRuntime() {
    IMG_Quit();
    if (TTF_WasInit() > 0) TTF_Quit();
    SDL_Quit();
}

}  // namespace platform
