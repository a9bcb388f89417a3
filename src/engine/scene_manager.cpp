#include "engine/scene_manager.h"

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

int SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    scenes.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SceneManager::ValidIndex(int buildIndex) const {
    if (buildIndex >= 0 && buildIndex < sceneCountInBuildSettings()) return true;
    Log::Error("no scene at build index " + std::to_string(buildIndex));
    return false;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("no scene named '" + std::string(name) + "'");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!ValidIndex(buildIndex)) return;
    // The very first load has nothing to tear down, so it need not wait for a frame.
    // Any later one waits: the caller may be a component of the scene going away.
    if (!world.inFrame() && !active.isValid()) {
        Activate(buildIndex);
        return;
    }
    requested = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!ValidIndex(buildIndex)) return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    asyncLoads.push_back({buildIndex, operation});
    return operation;
}

bool SceneManager::hasPendingLoad() const {
    if (requested) return true;
    for (const AsyncLoad& load : asyncLoads) {
        if (load.operation->progress_ < 0.9f) return true;
    }
    // A load held back at 0.9 changes nothing by itself: only game code allowing it
    // (from a frame that runs for its own reasons) moves it on.
    return !asyncLoads.empty() && asyncLoads.front().operation->allowSceneActivation;
}

void SceneManager::ProcessEndOfFrame() {
    if (requested) {
        const int index = *requested;
        requested.reset();
        ActivateAndSettle(index);
        return;
    }
    bool frontJustLoaded = false;
    for (std::size_t i = 0; i < asyncLoads.size(); ++i) {
        AsyncOperation& op = *asyncLoads[i].operation;
        if (op.progress_ >= 0.9f) continue;
        op.progress_ = 0.9f;  // "loaded": builders have nothing to stream
        frontJustLoaded = frontJustLoaded || i == 0;
    }
    // Activation comes a frame after loading at the earliest, as from a real
    // background load, so a caller always sees progress before the switch.
    if (asyncLoads.empty() || frontJustLoaded) return;
    const AsyncLoad front = asyncLoads.front();
    if (!front.operation->allowSceneActivation) return;
    ActivateAndSettle(front.buildIndex);
}

void SceneManager::ActivateAndSettle(int buildIndex) {
    Activate(buildIndex);
    // Every background load of the scene now active has nothing left to do: it is
    // done, truthfully, rather than left pending (or loading the scene again later).
    std::erase_if(asyncLoads, [&](const AsyncLoad& load) {
        if (load.buildIndex != buildIndex) return false;
        load.operation->progress_ = 1.0f;
        load.operation->done_ = true;
        return true;
    });
}

void SceneManager::Activate(int buildIndex) {
    if (active.isValid()) world.UnloadScene(active.handle);
    world.ProcessDestroyQueues();
    active = Scene{scenes[static_cast<std::size_t>(buildIndex)].name, buildIndex, nextHandle++};
    // A copy: the builder may register scenes and move the table.
    const SceneBuilder builder = scenes[static_cast<std::size_t>(buildIndex)].builder;
    BuildScope scope(world);
    if (builder) builder(world);
}

}  // namespace engine
