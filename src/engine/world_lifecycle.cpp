// Component lifecycle: waking (Awake, OnEnable), activation changes, the start
// queue and the update list.
//
// Callbacks may change the hierarchy under our feet (activate, deactivate, add
// components), so every walk here goes by index and re-checks state after a call.

#include <algorithm>

#include "engine/prefetch.h"
#include "engine/world.h"

namespace engine {

void World::Attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = &object;
    c.kinds_ = c.kinds();
    object.kinds_ |= c.kinds_;
    object.components_.push_back(std::move(component));
    ++structureVersion_;
    if (!object.activeInHierarchy_) return;  // wakes when it is first activated
    if (buildDepth > 0) {
        pendingWake.push_back(&c);
        return;
    }
    WakeComponent(c);
}

void World::EndBuild() {
    if (buildDepth == 0 || --buildDepth > 0) return;
    // Taken out first: an Awake that builds again (a controller instantiating a
    // template) wakes only its own batch, so no OnEnable runs inside an Awake.
    std::vector<Component*> batch;
    batch.swap(pendingWake);
    for (Component* c : batch) {
        if (c != nullptr) WakeComponent(*c);
    }
}

void World::WakeComponent(Component& c) {
    if (!c.owner->activeInHierarchy_) return;
    if (!c.awakened) {
        c.awakened = true;
        c.Awake();
    }
    if (c.enabled_ && c.owner->activeInHierarchy_) EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    if (c.enabledCalled) return;
    c.enabledCalled = true;
    c.OnEngineEnable();
    c.OnEnable();
    if (!c.enabledCalled) return;  // switched off again from inside OnEnable
    if (c.started) {
        AddToUpdate(c);
    } else {
        QueueStart(c);
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enabledCalled) return;
    c.enabledCalled = false;
    RemoveFromUpdate(c);
    c.OnDisable();
    c.OnEngineDisable();
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (!c.owner->activeInHierarchy_ || c.owner->destroyed) return;
    if (enabled) {
        if (buildDepth > 0 && !c.awakened) {
            pendingWake.push_back(&c);
        } else {
            WakeComponent(c);
        }
    } else {
        DisableComponent(c);
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshActivation(object);
}

void World::RefreshActivation(GameObject& o) {
    const Transform* parent = o.transform_.parent();
    const bool now = o.activeSelf_ && !o.destroyed &&
                     (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (now == o.activeInHierarchy_) return;  // nothing below changes either
    o.activeInHierarchy_ = now;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (now) {
            if (!o.activeInHierarchy_) break;  // deactivated again by a callback
            if (buildDepth > 0) {
                pendingWake.push_back(&c);
            } else {
                WakeComponent(c);
            }
        } else {
            DisableComponent(c);
            routines_.StopOwnedBy(&c);
        }
    }
    for (int i = 0; i < o.transform_.childCount(); ++i) {
        RefreshActivation(o.transform_.GetChild(i)->gameObject());
    }
}

void World::OnParentChanged(GameObject& object, int previousScene) {
    if (object.transform_.parent() == nullptr) object.sceneHandle_ = previousScene;
    if (!object.destroyed) RefreshPendingDestroy(object);
    RefreshActivation(object);
}

void World::QueueStart(Component& c) {
    if (c.started || c.startQueued) return;
    c.startQueued = true;
    pendingStart.push_back(&c);
}

void World::AddToUpdate(Component& c) {
    if (c.updateSlot >= 0 || !c.updates) return;
    c.updateSlot = static_cast<int>(updateList.size());
    updateList.push_back(&c);
}

void World::RemoveFromUpdate(Component& c) {
    if (c.updateSlot < 0) return;
    updateList[static_cast<std::size_t>(c.updateSlot)] = nullptr;
    c.updateSlot = -1;
    updateHoles = true;
}

void World::RunStarts() {
    // Components enabled by a Start join this same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (c == nullptr) continue;
        c->startQueued = false;
        if (c->started || !c->enabledCalled || c->pendingDestroy || c->owner->pendingDestroy) {
            continue;
        }
        c->started = true;
        c->Start();
        if (c->enabledCalled) AddToUpdate(*c);
    }
    pendingStart.clear();
}

void World::RunUpdates() {
    // Components that join during the pass get their first Update next frame.
    const std::size_t count = updateList.size();
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count && updateList[i + 2 * kAhead] != nullptr) {
            Prefetch(updateList[i + 2 * kAhead], 2);
        }
        if (i + kAhead < count && updateList[i + kAhead] != nullptr) {
            Prefetch(updateList[i + kAhead]->owner, 4);
        }
        Component* c = updateList[i];
        if (c == nullptr || c->pendingDestroy || c->owner->pendingDestroy) continue;
        c->Update();
        if (!c->updates) RemoveFromUpdate(*c);
    }
}

}  // namespace engine
