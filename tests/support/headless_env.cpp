// Every test binary runs headless, whether started by ctest or by hand: no
// window, the software renderer (exact pixels, no GL), no sound card. A value
// already in the environment wins, so a test can still be pointed elsewhere.

#include <cstdlib>

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessEnvironment headlessEnvironment;

}  // namespace
