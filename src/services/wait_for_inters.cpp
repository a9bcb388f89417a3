/*
 * Counts game time up to a set wait and then stays ready until restarted. Awake settles which
 * object is the shared instance, and Update does the counting.
 */
#include "services/wait_for_inters.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace services {

void WaitForInters::Awake() {
    world().DontDestroyOnLoad(&gameObject());
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void WaitForInters::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the surviving timer.
    if (instance == this) instance = nullptr;
}

void WaitForInters::restart() {
    ready = false;
    startingTime = 0.0f;
}

void WaitForInters::Update() {
    if (ready) return;
    startingTime += world().time().deltaTime();
    if (startingTime >= desTime) ready = true;
}

}  // namespace services
