// World: construction, the frame (Tick and its phases), objects and lookups,
// tasks and delayed calls, pause. Lifecycle details are in world_lifecycle.cpp,
// destruction in world_destroy.cpp.

#include "engine/world.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/prefetch.h"
#include "engine/renderer.h"

namespace engine {

// The services start out on the world's own default objects, so a world is usable before a host
// plugs in others through services().
World::World() {
    services_.clipboard = &defaultClipboard;
    services_.urlOpener = &defaultUrlOpener;
    services_.network = &defaultNetwork;
    services_.localClock = &defaultClock;
    services_.vibrator = &defaultVibrator;
    services_.toast = &defaultToast;
    updateList.reserve(256);
    pendingStart.reserve(64);
    invocations.reserve(16);
}

World::~World() {
    // Tear down like an unload, so OnDisable/OnDestroy run and components can clear
    // class-wide instances that would otherwise dangle into the next world.
    inFrame_ = true;  // scene loads asked now wait for a frame that never comes
    // OnDestroy may create new objects, so the sweep repeats until a pass finds no live root, and
    // the cap of four ends it even if creation never stops. Objects are reached by index because
    // the vector can grow during the loop.
    for (int pass = 0; pass < 4; ++pass) {
        bool any = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject& o = *objects[i];
            if (o.destroyed || o.transform_.parent() != nullptr) continue;
            DestroyNow(o);
            any = true;
        }
        ProcessDestroyQueues();
        if (!any) break;
    }
    routines_.StopAll();
    tasks_.StopAll();
    invocations.clear();
    // Whatever OnDestroy kept creating goes without callbacks.
    for (auto& o : objects) {
        for (auto& c : o->components_) c->ExpireHandles();
        o->ExpireHandles();
        // The objects are freed one after another, so links between them are cut first; otherwise
        // one could point at an object already gone.
        o->transform_.parent_ = nullptr;
        o->transform_.children.clear();
    }
}

void World::SetRenderBackend(RenderBackend* backend) {
    renderBackend = backend != nullptr ? backend : &nullRenderer;
}

Camera* World::mainCamera() const {
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (Camera* c = cameras[i]) return c;
    }
    return nullptr;
}

// --- the frame ----------------------------------------------------------------

void World::Tick(std::int64_t deltaMicros) {
    // A nested frame would reset flags and run queues that the outer one is still working through.
    if (inFrame_) {
        Log::Error("World::Tick called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    // Cleared before any update code runs, so a request made during this frame is still set when
    // the app asks afterwards.
    redrawRequested = false;
    ambientRedrawRequested = false;

    // 1. time + input
    time_.BeginFrame(deltaMicros, paused_);
    routines_.SetClock({time_.frameCount(), time_.scaledMicros(), time_.realMicros()});
    // Tasks get foreground time where routines get real time, which is why their realtime waits
    // stand still in the background.
    tasks_.SetClock({time_.frameCount(), time_.scaledMicros(), time_.foregroundMicros()});
    input_.BeginFrame();
    hadInputLastFrame = input_.hadEvents();
    // Needs this frame's clocks and input flag, and comes before the updates so that they all read
    // one answer.
    UpdateAmbientRest();

    // 2. update
    RunStarts();
    RunUpdates();

    // 3. routines, delayed calls, tasks
    routines_.ResumeDue();
    RunInvokes();
    if (!paused_) tasks_.ResumeDue();

    // 4. draw
    if (drawing_) Draw();

    // 5. end of frame
    routines_.ResumeEndOfFrame();
    if (!paused_) tasks_.ResumeEndOfFrame();

    // 6. destroy, scene load, compaction
    ProcessDestroyQueues();
    scenes_.ProcessEndOfFrame();
    // The second pass takes what the scene load itself queued for destruction. Compaction must
    // come last, since the phases before it walk the lists by index.
    ProcessDestroyQueues();
    CompactLists();
    inFrame_ = false;
}

void World::UpdateAmbientRest() {
    if (ambientRestAfterMicros <= 0) {
        ambientRest_ = false;
        return;
    }
    const std::int64_t now = time_.realMicros();
    // Activity is noted by moving the timestamp forward, so rest begins only after one unbroken
    // quiet stretch. With a limit of 5 seconds and the last activity at second 10, it starts at
    // second 15.
    if (hadInputLastFrame || scenes_.hasPendingLoad()) lastActivityRealMicros = now;
    // A flight or any other frame-by-frame routine is motion the player is
    // watching, never ambient.
    const bool frameWork =
        routines_.FindNextWake().nextFrame || (!paused_ && tasks_.FindNextWake().nextFrame);
    // Only work due on the very next frame counts; a routine in a long timed wait does not hold
    // off the rest.
    if (frameWork) lastActivityRealMicros = now;
    ambientRest_ = now - lastActivityRealMicros >= ambientRestAfterMicros;
}

void World::Draw() {
    drawList_.Clear();
    const Camera* camera = mainCamera();
    // Without a camera the renderers still draw, at one pixel per unit, over a black background.
    DrawContext context{drawList_, camera, screen_, 1.0f, {}};
    if (camera != nullptr) {
        context.pixelsPerUnit = camera->PixelsPerUnit(screen_);
        context.cameraCenter = camera->center();
    }
    // The renderers a few steps ahead, then their transforms once the
    // renderers' own memory has arrived.
    constexpr std::size_t kAhead = 4;
    const std::size_t n = renderers.size();
    for (std::size_t i = 0; i < n; ++i) {
        // At step 0 this fetches renderer 8; at step 4 the block below reads that renderer to
        // fetch its transform, and at step 8 it is drawn. Empty slots are skipped at each stage.
        if (i + 2 * kAhead < n) {
            if (const Renderer* ahead = renderers[i + 2 * kAhead]) Prefetch(ahead, 2);
        }
        if (i + kAhead < n) {
            if (const Renderer* ahead = renderers[i + kAhead]) {
                Prefetch(&ahead->gameObject().transform(), 3);
            }
        }
        if (Renderer* r = renderers[i]) r->Draw(context);
    }
    drawList_.Sort();
    renderBackend->BeginFrame(screen_,
                              camera != nullptr ? camera->backgroundColor : Color::Black());
    renderBackend->Draw(drawList_);
    renderBackend->EndFrame();
}

void World::CompactLists() {
    CompactObjects();
    if (updateHoles) {
        // Each component remembers its own index in this list, so closing the holes means
        // renumbering: with slots 0, empty, 2, the last becomes 1.
        std::erase(updateList, nullptr);
        for (std::size_t i = 0; i < updateList.size(); ++i)
            updateList[i]->updateSlot = static_cast<int>(i);
        updateHoles = false;
    }
    routines_.Compact();
    tasks_.Compact();
    renderers.Compact();
    cameras.Compact();
    physics_.Compact();
    audio_.Compact();
}

bool World::NeedsRedraw() const {
    return redrawRequested || ambientRedrawRequested || hadInputLastFrame ||
           routines_.activeCount() > 0 || (!paused_ && tasks_.activeCount() > 0) ||
           !invocations.empty() || !pendingStart.empty() || !destroyQueue.empty() ||
           !componentDestroyQueue.empty() || scenes_.hasPendingLoad();
}

std::int64_t World::IdleMicros() const {
    return ambientRedrawRequested ? 0 : IdleMicrosBesidesAmbient();
}

bool World::OnlyAmbientMotion() const {
    // If anything else also wants a frame now, the second part is 0 and the calmer rate does not
    // apply.
    return ambientRedrawRequested && IdleMicrosBesidesAmbient() > 0;
}

std::int64_t World::IdleMicrosBesidesAmbient() const {
    if (redrawRequested || hadInputLastFrame || !pendingStart.empty() || !destroyQueue.empty() ||
        !componentDestroyQueue.empty() || scenes_.hasPendingLoad()) {
        return 0;
    }
    // Waits on game time and on real time are gathered apart, because only the first depend on the
    // time scale; they are joined at the end. INT64_MAX means nothing is waiting on that clock.
    std::int64_t scaled = INT64_MAX;
    std::int64_t real = INT64_MAX;
    const RoutineScheduler::NextWake r = routines_.FindNextWake();
    if (r.nextFrame) return 0;
    scaled = r.scaledMicros;
    real = r.realMicros;
    if (!paused_) {
        const RoutineScheduler::NextWake t = tasks_.FindNextWake();
        if (t.nextFrame) return 0;
        scaled = std::min(scaled, t.scaledMicros);
        real = std::min(real, t.realMicros);
    }
    for (const Invocation& inv : invocations) {
        // Cancelled calls have an empty function and are passed over. An overdue one gives a
        // negative wait, which the last line raises to 0.
        if (inv.fn) scaled = std::min(scaled, inv.dueMicros - time_.scaledMicros());
    }
    if (scaled != INT64_MAX) {
        const float scale = time_.timeScale();
        // At time scale 0 game time stands still and no scaled wait can come due, so only real
        // waits count; this also avoids dividing by zero.
        if (scale > 0.0f) {
            // Rounded up, so the app does not wake a frame too early and spin; and no
            // longer than one frame may advance game time, or a long sleep would
            // lose the rest to the cap.
            const double wait = static_cast<double>(scaled) / static_cast<double>(scale) + 1.0;
            const double capped = std::min(wait, static_cast<double>(time_.maximumDeltaMicros()));
            // With 500,000 scaled microseconds left at time scale 2 the wait is 250,001; if one
            // frame may advance at most 100,000, that is the answer instead.
            real = std::min(real, static_cast<std::int64_t>(capped));
        }
    }
    return std::max<std::int64_t>(real, 0);
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the callbacks, so a component asking paused() inside one reads the new state.
    paused_ = paused;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        if (o.destroyed || !o.activeInHierarchy_) continue;
        for (std::size_t j = 0; j < o.components_.size(); ++j) {
            Component& c = *o.components_[j];
            // Components that are not currently enabled are not told.
            if (c.enabledCalled) c.OnApplicationPause(paused);
        }
    }
}

// --- objects ------------------------------------------------------------------

GameObject* World::CreateObject(std::string_view name, Transform* parent) {
    objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, name)));
    GameObject* o = objects.back().get();
    o->sceneHandle_ = scenes_.GetActiveScene().handle;
    if (parent != nullptr) {
        o->transform_.parent_ = parent;
        parent->children.push_back(&o->transform_);
        // An object made under an inactive parent starts inactive in the hierarchy.
        o->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    return o;
}

GameObject* World::Instantiate(const Template& objectTemplate, Transform* parent) {
    if (!objectTemplate) return nullptr;
    // Holds back waking until the tree is complete and under the requested parent, so Awake does
    // not see a half-built tree.
    BuildScope scope(*this);
    GameObject* o = objectTemplate(*this, parent);
    // A template that built its root elsewhere still ends up where it was asked for.
    if (o != nullptr && parent != nullptr && o->transform_.parent() != parent) {
        o->transform_.SetParent(parent, false);
    }
    return o;
}

GameObject* World::Instantiate(const Template& objectTemplate, Vector3 worldPosition,
                               Transform* parent) {
    // This outer group keeps the inner Instantiate from waking anything, so Awake and OnEnable
    // already see the final position.
    BuildScope scope(*this);
    GameObject* o = Instantiate(objectTemplate, parent);
    if (o != nullptr) o->transform_.SetPosition(worldPosition);
    return o;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->destroyed) return;
    object->transform_.root().gameObject().sceneHandle_ = SceneManager::kDontDestroyOnLoadHandle;
}

GameObject* World::Find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (const auto& o : objects) {
        if (o->destroyed || o->pendingDestroy || !o->activeInHierarchy_ || o->name_ != head)
            continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->transform_.parent() != nullptr) continue;  // a path starts at a root
        Transform* t = o->transform_.Find(name.substr(slash + 1));
        // When the rest of the path is missing or inactive the search goes on, as another root may
        // share the first name.
        if (t != nullptr && t->gameObject().activeInHierarchy_) return &t->gameObject();
    }
    return nullptr;
}

// --- tasks and delayed calls --------------------------------------------------

Coroutine World::RunTask(Routine task) {
    return tasks_.Start(std::move(task));
}

void World::Invoke(const Component* owner, std::function<void()> fn, float seconds) {
    if (!fn) return;
    // The frame limit makes even a call with 0 seconds wait for the next frame.
    invocations.push_back({owner, time_.scaledMicros() + Wait::ToMicros(seconds),
                           time_.frameCount() + 1, std::move(fn)});
}

void World::CancelInvoke(const Component* owner) {
    for (Invocation& inv : invocations) {
        // Only emptied, not erased: a running call may cancel others while RunInvokes is walking
        // the list, which drops the empty entries afterwards.
        if (inv.owner == owner) inv.fn = nullptr;
    }
}

void World::RunInvokes() {
    // The count is fixed first, so calls added by these calls wait for a later frame.
    const std::size_t count = invocations.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invocation& inv = invocations[i];
        if (!inv.fn || time_.frameCount() < inv.notBeforeFrame ||
            time_.scaledMicros() < inv.dueMicros) {
            continue;
        }
        // Moved out before running, because an added call can make the vector reallocate and would
        // free the function in mid-call.
        std::function<void()> fn = std::move(inv.fn);
        inv.fn = nullptr;
        fn();  // may add invocations: `inv` is not touched after this
    }
    std::erase_if(invocations, [](const Invocation& inv) { return !inv.fn; });
}

}  // namespace engine
