#pragma once
// The frame loop and everything it owns: objects, scenes, time, input, routines,
// tasks, delayed calls, colliders, renderers, audio, system services, random.
//
// One frame, World::Tick(deltaMicros):
//   1. time + input  Time advances (scaled, unscaled, real; foreground unless paused).
//                    Pointer events pushed since the last frame are latched; pointer
//                    listeners (UI) hear presses and may consume them.
//   2. update        Start for components enabled since the last frame, then Update
//                    of every active, enabled component that overrides it, in the
//                    order they were enabled. Objects created here start next frame.
//   3. routines      Component routines whose next-frame or timed wait is over,
//                    then due Invoke calls, then tasks (skipped while paused).
//   4. draw          Renderers fill the draw list (screen pixels, main camera); it is
//                    sorted and given to the render backend. Reads state, changes none.
//   5. end of frame  Routines (and tasks) waiting for the end of the frame.
//   6. destroy       Objects and components given to Destroy go (OnDisable,
//                    OnDestroy, handles read empty); then a requested scene load
//                    happens; finally lists drop their holes.
//
// Nothing is removed from a list during phases 1-5, so iteration is safe against
// objects created or destroyed by Update, routines, tasks or callbacks. Between a
// Destroy and phase 6 the object is only "pending": handles still reach it, but
// its Start, Update and routines are skipped and Find no longer returns it.
// Pause (SetPaused) tells every component through OnApplicationPause; frames may
// still run while paused (the platform decides), but tasks do not advance.
//
// Destroying the world destroys every object as an unload does (OnDisable,
// OnDestroy), so the render and audio backends and the services handed to it must
// outlive it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio_system.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/physics2d.h"
#include "engine/random.h"
#include "engine/registered_list.h"
#include "engine/render_backend.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_manager.h"
#include "engine/system_services.h"
#include "engine/time.h"

namespace engine {

class Camera;
class Renderer;

// A template ("prefab"): builds an object tree under parent and returns its root.
using Template = std::function<GameObject*(World& world, Transform* parent)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- the frame ------------------------------------------------------------
    void Tick(std::int64_t deltaMicros);
    bool inFrame() const { return inFrame_; }

    // The app went to (true) or came back from (false) the background.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // Whether the last frame left anything in motion: routines, tasks or delayed
    // calls waiting, input that arrived, a redraw request, pending starts, destroys
    // or a scene load. When false the windowed app may sleep until the next event.
    bool NeedsRedraw() const;
    // How long the app may wait before the next frame is needed, in real
    // microseconds: 0 when NeedsRedraw has a reason other than timed waits, the time
    // to the nearest timed wait (routine, task, delayed call) otherwise, INT64_MAX
    // when nothing at all is pending. Input arriving meanwhile ends the wait early.
    // Scaled waits answer at most Time::maximumDeltaMicros, the most one frame
    // advances game time, so sleeping through a long wait takes a few wake-ups.
    std::int64_t IdleMicros() const;
    // For animators and tweens: keep frames coming (cleared at the start of a frame).
    void RequestRedraw() { redrawRequested = true; }
    // For looping ambient animation (breathing, swaying): it wants frames too,
    // but a calmer rate shows it as well (cleared at the start of a frame).
    void RequestAmbientRedraw() { ambientRedrawRequested = true; }
    // True when the next frame is wanted only by ambient animation: the app may
    // then draw at a lower rate, though not later than IdleMicrosBesidesAmbient,
    // when something else (a timed wait, say) wants a frame.
    bool OnlyAmbientMotion() const;
    std::int64_t IdleMicrosBesidesAmbient() const;

    // Ambient rest: after this much real time without input, and while no routine
    // or task wants the next frame, looping ambient animation (breathing, swaying)
    // settles and stops asking for frames, so an untouched window can sleep. 0, the
    // default, never rests (tests and headless runs keep every animation going).
    void SetAmbientRestAfter(std::int64_t realMicros) { ambientRestAfterMicros = realMicros; }
    // Off: frames build no draw list (a long headless soak that never looks
    // at a picture); every other step of the frame runs as always.
    void SetDrawing(bool on) { drawing_ = on; }
    // Decided once a frame, in the time + input phase.
    bool ambientRest() const { return ambientRest_; }

    // --- services -------------------------------------------------------------
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    Physics2D& physics() { return physics_; }
    AudioSystem& audio() { return audio_; }
    Random& random() { return random_; }
    SystemServices& services() { return services_; }
    DrawList& drawList() { return drawList_; }

    // nullptr restores the null backend. Not owned.
    void SetRenderBackend(RenderBackend* backend);
    ScreenSize screen() const { return screen_; }
    void SetScreenSize(ScreenSize screen) { screen_ = screen; }
    // The first active, enabled camera; nullptr when none.
    Camera* mainCamera() const;

    // --- objects --------------------------------------------------------------
    // A new active object; a root of the active scene when parent is nullptr.
    GameObject* CreateObject(std::string_view name, Transform* parent = nullptr);
    // Builds the template's tree; its components wake when the tree is complete.
    GameObject* Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& objectTemplate, Vector3 worldPosition,
                            Transform* parent = nullptr);
    // At the end of the frame, with the whole subtree. Safe on nullptr and repeats.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Keeps the object's root (and so the object) across scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // The first active object with that name (not pending destruction).
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects) {
            if (o->destroyed || o->pendingDestroy) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& o : objects) {
            if (o->destroyed || o->pendingDestroy) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            o->GetComponents(out);
        }
    }
    std::size_t objectCount() const { return objects.size(); }
    // Changes whenever a component is added or removed, or an object starts
    // waiting for destruction or is destroyed: while it reads the same, an object
    // found earlier is still there and still has the components it had.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // Groups object creation: components wake (Awake, OnEnable) when the outermost
    // group ends, in the order they were added. Instantiate and scene loads do this.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    // --- routines, tasks, delayed calls ---------------------------------------
    RoutineScheduler& routines() { return routines_; }
    // A task: a routine bound to no object, resumed only while the app is in the
    // foreground; its Wait::Realtime counts foreground time only.
    Coroutine RunTask(Routine task);
    void StopTask(Coroutine task) { tasks_.Stop(task); }
    bool IsTaskRunning(Coroutine task) const { return tasks_.IsRunning(task); }
    std::size_t taskCount() const { return tasks_.activeCount(); }
    void Invoke(const Component* owner, std::function<void()> fn, float seconds);
    void CancelInvoke(const Component* owner);

    // --- registration (engine-level component bases) --------------------------
    void RegisterRenderer(Renderer* r) { renderers.Add(r); }
    void UnregisterRenderer(Renderer* r) { renderers.Remove(r); }
    void RegisterCamera(Camera* c) { cameras.Add(c); }
    void UnregisterCamera(Camera* c) { cameras.Remove(c); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;

    struct Invocation {
        const Component* owner;
        std::int64_t dueMicros;
        std::int64_t notBeforeFrame;
        std::function<void()> fn;
    };

    // lifecycle (world_lifecycle.cpp)
    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void RefreshActivation(GameObject& object);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void SetComponentEnabled(Component& c, bool enabled);
    void QueueStart(Component& c);
    void AddToUpdate(Component& c);
    void RemoveFromUpdate(Component& c);
    void RunStarts();
    void RunUpdates();
    void OnParentChanged(GameObject& object, int previousScene);
    void RefreshPendingDestroy(GameObject& object);

    // destruction (world_destroy.cpp)
    void ProcessDestroyQueues();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void ForgetComponent(Component& c);
    void UnloadScene(int sceneHandle);
    void CompactObjects();

    // frame phases (world.cpp)
    void RunInvokes();
    void UpdateAmbientRest();
    void Draw();
    void CompactLists();

    Time time_;
    Input input_;
    Random random_;
    Physics2D physics_;
    AudioSystem audio_;
    SceneManager scenes_{*this};
    RoutineScheduler routines_;
    RoutineScheduler tasks_;
    DrawList drawList_;

    SystemServices services_;
    MemoryClipboard defaultClipboard;
    RecordingUrlOpener defaultUrlOpener;
    FixedNetwork defaultNetwork;
    SettableLocalClock defaultClock;
    RecordingVibrator defaultVibrator;
    RecordingToast defaultToast;

    NullRenderBackend nullRenderer;
    RenderBackend* renderBackend = &nullRenderer;
    ScreenSize screen_{1080, 1920};

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> updateList;
    std::vector<Component*> pendingStart;
    std::vector<Component*> pendingWake;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<Invocation> invocations;
    RegisteredList<Renderer> renderers;
    RegisteredList<Camera> cameras;

    int buildDepth = 0;
    std::uint64_t structureVersion_ = 0;
    bool updateHoles = false;
    bool objectsDestroyed = false;
    bool inFrame_ = false;
    bool paused_ = false;
    bool drawing_ = true;
    bool redrawRequested = false;
    bool ambientRedrawRequested = false;
    bool hadInputLastFrame = false;
    std::int64_t ambientRestAfterMicros = 0;
    std::int64_t lastActivityRealMicros = 0;
    bool ambientRest_ = false;
};

// Groups creation for the lifetime of the scope (see World::BeginBuild).
class BuildScope {
public:
    explicit BuildScope(World& world) : world(world) { world.BeginBuild(); }
    ~BuildScope() { world.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    World& world;
};

}  // namespace engine
