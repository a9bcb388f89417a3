#pragma once
// A rumble on the first haptic device SDL finds (a game controller or a
// phone's vibrator), opened once on first use.

#include <SDL.h>

namespace platform {

class SdlHaptic {
public:
    SdlHaptic() = default;
    ~SdlHaptic();
    SdlHaptic(const SdlHaptic&) = delete;
    SdlHaptic& operator=(const SdlHaptic&) = delete;

    // False when there is no device that rumbles.
    bool Rumble(int milliseconds);

private:
    bool Open();

    SDL_Haptic* device = nullptr;
    bool tried = false;
};

}  // namespace platform
