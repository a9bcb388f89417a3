// Deferred destruction: Destroy marks, the end of the frame removes. An object's
// memory outlives its OnDestroy until the lists are compacted, so every pointer
// a callback still holds stays valid within the destroy phase.

#include <algorithm>

#include "engine/world.h"

namespace engine {

void World::Destroy(GameObject* object) {
    if (object == nullptr || object->destroyed || object->destroyRequested) return;
    object->destroyRequested = true;
    destroyQueue.push_back(object);
    RefreshPendingDestroy(*object);
}

void World::RefreshPendingDestroy(GameObject& object) {
    // The flag follows the tree: an object moved out from under a dying parent lives on.
    const Transform* parent = object.transform_.parent();
    const bool pending =
        object.destroyRequested || (parent != nullptr && parent->gameObject().pendingDestroy);
    if (pending == object.pendingDestroy) return;
    object.pendingDestroy = pending;
    ++structureVersion_;
    for (int i = 0; i < object.transform_.childCount(); ++i) {
        RefreshPendingDestroy(object.transform_.GetChild(i)->gameObject());
    }
}

void World::Destroy(Component* component) {
    if (component == nullptr || component->pendingDestroy) return;
    component->pendingDestroy = true;
    componentDestroyQueue.push_back(component);
}

void World::ProcessDestroyQueues() {
    // OnDestroy may destroy more; keep going until both queues are drained.
    std::size_t ci = 0;
    std::size_t oi = 0;
    while (ci < componentDestroyQueue.size() || oi < destroyQueue.size()) {
        for (; ci < componentDestroyQueue.size(); ++ci)
            DestroyComponentNow(*componentDestroyQueue[ci]);
        for (; oi < destroyQueue.size(); ++oi) DestroyNow(*destroyQueue[oi]);
    }
    componentDestroyQueue.clear();
    destroyQueue.clear();
}

void World::DestroyNow(GameObject& o) {
    if (o.destroyed) return;
    o.pendingDestroy = true;
    o.destroyed = true;
    ++structureVersion_;
    RefreshActivation(o);  // OnDisable through the subtree, routines stopped

    std::vector<Transform*> children;
    for (int i = 0; i < o.transform_.childCount(); ++i)
        children.push_back(o.transform_.GetChild(i));
    for (Transform* child : children) DestroyNow(child->gameObject());

    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.awakened && !c.destroyedCalled) {
            c.destroyedCalled = true;
            c.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < o.components_.size(); ++i) ForgetComponent(*o.components_[i]);
    o.transform_.DetachFromParent();
    o.ExpireHandles();
    objectsDestroyed = true;
}

void World::DestroyComponentNow(Component& c) {
    if (c.owner->destroyed) return;  // went with its object
    DisableComponent(c);
    if (c.awakened && !c.destroyedCalled) {
        c.destroyedCalled = true;
        c.OnDestroy();
    }
    ForgetComponent(c);
    ++structureVersion_;
    GameObject& owner = *c.owner;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // `c` is gone from here on
    owner.RecountKinds();
}

void World::ForgetComponent(Component& c) {
    routines_.StopOwnedBy(&c);
    CancelInvoke(&c);
    RemoveFromUpdate(c);
    if (c.startQueued)
        std::replace(pendingStart.begin(), pendingStart.end(), &c,
                     static_cast<Component*>(nullptr));
    std::replace(pendingWake.begin(), pendingWake.end(), &c, static_cast<Component*>(nullptr));
    c.ExpireHandles();
}

void World::UnloadScene(int sceneHandle) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        if (o.destroyed || o.transform_.parent() != nullptr || o.sceneHandle_ != sceneHandle)
            continue;
        o.pendingDestroy = true;
        DestroyNow(o);
    }
}

void World::CompactObjects() {
    if (!objectsDestroyed) return;
    objectsDestroyed = false;
    std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyed; });
}

}  // namespace engine
