#include "platform/sdl/sdl_runtime.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace platform {

// set is true only if the variable was absent and setenv succeeded, so Restore never removes a
// player's value.
NoComposeTable::NoComposeTable()
    : set(std::getenv(kName) == nullptr && setenv(kName, "/dev/null", 0) == 0) {}

NoComposeTable::~NoComposeTable() {
    Restore();
}

void NoComposeTable::Restore() {
    if (set) unsetenv(kName);
    set = false;
}

SdlRuntime::SdlRuntime(Uint32 subsystems) {
    // A phone's touch is the pointer; a desktop mouse must not also act as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(subsystems | SDL_INIT_EVENTS) != 0) {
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
    // The constructor may have returned before TTF_Init succeeded.
    if (TTF_WasInit() > 0) TTF_Quit();
    SDL_Quit();
}

}  // namespace platform
