#include "platform/sdl/sdl_haptic.h"

#include <string>

#include "engine/log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_page.h"
#endif

namespace platform {

SdlHaptic::~SdlHaptic() {
    if (device != nullptr) {
        SDL_HapticClose(device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

bool SdlHaptic::Open() {
    if (tried) return device != nullptr;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    for (int i = 0; i < SDL_NumHaptics() && device == nullptr; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h != nullptr && SDL_HapticRumbleSupported(h) == SDL_TRUE &&
            SDL_HapticRumbleInit(h) == 0) {
            device = h;
            const char* name = SDL_HapticName(i);
            engine::Log::Info(std::string("vibration: rumble on ") +
                              (name != nullptr ? name : "a haptic device"));
        } else if (h != nullptr) {
            SDL_HapticClose(h);
        }
    }
    // Balances the init above when no device was kept; otherwise the destructor does so after
    // closing the device.
    if (device == nullptr) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return device != nullptr;
}

bool SdlHaptic::Rumble(int milliseconds) {
#ifdef __EMSCRIPTEN__
    // A browser has no haptic devices for SDL; a phone's browser vibrates.
    return web::Vibrate(milliseconds);
#endif
    if (milliseconds <= 0 || !Open()) return false;
    return SDL_HapticRumblePlay(device, 0.75f, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace platform
