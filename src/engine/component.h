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
#include <type_traits>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Engine types looked up by GetComponent every frame (the UI walk asks each
// element for its rect, button, group and canvas) carry a kind bit, so the
// lookup tests a mask instead of running dynamic_cast over every component.
// A tagged class declares `static constexpr std::uint32_t kKind` and
// `using KindOwner = itself`, and returns its bit (with its base's) from kinds().
namespace kind {
inline constexpr std::uint32_t kCanvas = 1u << 0;
inline constexpr std::uint32_t kUIRect = 1u << 1;
inline constexpr std::uint32_t kButton = 1u << 2;
inline constexpr std::uint32_t kCanvasGroup = 1u << 3;
inline constexpr std::uint32_t kGraphic = 1u << 4;
inline constexpr std::uint32_t kSpriteRenderer = 1u << 5;
inline constexpr std::uint32_t kAnimator = 1u << 6;
}  // namespace kind

// A class with a kind bit of its own: a subclass that only inherits its base's
// bit (Image from Graphic) is still found by dynamic_cast.
template <class T>
concept KindTagged = requires {
    T::kKind;
    typename T::KindOwner;
    requires std::is_same_v<typename T::KindOwner, std::remove_cv_t<T>>;
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& world() const;

    // Its class's kind bits (see `kind`).
    std::uint32_t kindBits() const { return kinds_; }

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

    // The kind bits of this component's class and its bases (see `kind`).
    virtual std::uint32_t kinds() const { return 0; }

private:
    friend class World;
    friend class GameObject;

    GameObject* owner = nullptr;
    std::uint32_t kinds_ = 0;  // kinds(), taken when attached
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
