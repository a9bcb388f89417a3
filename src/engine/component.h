#pragma once
// Behaviour attached to a GameObject. The engine calls, in this order:
//   Awake      once, when the object is first active (after its template/scene is built)
//   OnEnable   each time it becomes active and enabled
//   Start      once, at the start of the first frame after it was enabled
//   Update     every frame while active and enabled (only if overridden)
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when destroyed, if Awake ran
//   OnApplicationPause(bool) when the app goes to / returns from the background

#include <cstdint>
#include <functional>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    // Destroy was asked for it or its object; it goes at the end of the frame.
    bool isPendingDestroy() const;
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Routines bound to this component: they stop when its object is destroyed or
    // deactivated, and are not resumed while a destruction is pending. The routine
    // runs at once up to its first wait.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Calls fn after the given scaled seconds (never sooner than the next frame),
    // unless this component is destroyed first or CancelInvoke is called. Unlike a
    // routine, it still fires while the object is inactive.
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base marks the component as not updating, so a component that does not
    // override Update is visited once and never again. An override must therefore
    // never call Component::Update().
    virtual void Update() { updates = false; }
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

    // For engine-level bases (renderers, colliders, cameras, audio sources, UI):
    // joining and leaving the world's lists, around OnEnable and OnDisable, so a
    // subclass that forgets to call its base cannot break them.
    virtual void OnEngineEnable() {}
    virtual void OnEngineDisable() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* owner = nullptr;
    int updateSlot = -1;
    bool enabled_ = true;
    bool awakened = false;
    bool started = false;
    bool startQueued = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool updates = true;
    bool pendingDestroy = false;
    bool destroyedCalled = false;
};

}  // namespace engine
