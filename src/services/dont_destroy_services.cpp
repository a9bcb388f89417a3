/*
 * The first object to wake takes the instance slot and survives scene loads; a later one destroys
 * itself, and its OnDestroy leaves the slot alone.
 */
#include "services/dont_destroy_services.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace services {

void DontDestroyServices::Awake() {
    if (instance == nullptr) {
        instance = this;
        world().DontDestroyOnLoad(&gameObject());
    } else if (instance != this) {
        world().Destroy(&gameObject());
    }
}

void DontDestroyServices::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace services
