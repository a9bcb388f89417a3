/*
 * Overlays the supplied system services on the world's own, one pointer at a time, so a caller can
 * replace some and leave the others.
 */
#include "app/services.h"

namespace app {

void BindServices(engine::World& world, const Services& services) {
    engine::SystemServices& s = world.services();
    const engine::SystemServices& given = services.system;
    if (given.clipboard != nullptr) s.clipboard = given.clipboard;
    if (given.urlOpener != nullptr) s.urlOpener = given.urlOpener;
    if (given.network != nullptr) s.network = given.network;
    if (given.localClock != nullptr) s.localClock = given.localClock;
    if (given.vibrator != nullptr) s.vibrator = given.vibrator;
    if (given.toast != nullptr) s.toast = given.toast;
    // Passed on even when null, unlike the pointers above.
    world.audio().SetBackend(services.audio);
}

}  // namespace app
