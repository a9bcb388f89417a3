/*
 * Passes a component's requests to its owner and, through it, to the world, which runs the
 * routines and delayed calls under this component's pointer. The owner must be set first, so these
 * calls can't be used in a constructor.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

Transform& Component::transform() const {
    return owner->transform();
}

World& Component::world() const {
    return owner->world();
}

void Component::SetEnabled(bool enabled) {
    world().SetComponentEnabled(*this, enabled);
}

bool Component::isPendingDestroy() const {
    // The component can be destroyed alone or along with its object.
    return pendingDestroy || owner->isPendingDestroy();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
    // Only the object's activity counts, not enabled_: a disabled component on an active object
    // can still start a routine.
    if (!owner->activeInHierarchy() || isPendingDestroy()) {
        // It would be stopped before its first resume anyway; say so instead.
        Log::Warning("StartCoroutine refused: object '" + owner->name() +
                     "' is inactive or being destroyed");
        return {};
    }
    return world().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(Coroutine routine) {
    world().routines().Stop(routine);
}

void Component::StopAllCoroutines() {
    world().routines().StopOwnedBy(this);
}

void Component::Invoke(std::function<void()> fn, float seconds) {
    world().Invoke(this, std::move(fn), seconds);
}

void Component::CancelInvoke() {
    world().CancelInvoke(this);
}

}  // namespace engine
