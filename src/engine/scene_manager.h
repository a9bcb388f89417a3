#pragma once
// Registered scenes and the loaded one. A load asked during a frame happens at its
// end (after the destroy phase): every object of the old scene is destroyed,
// except those kept with DontDestroyOnLoad, then the builder runs and its objects
// wake. The very first load, asked outside a frame (start-up), happens at once.
// Objects created before the first load belong to no scene and are never unloaded.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async_operation.h"
#include "engine/scene.h"

namespace engine {

class SceneManager {
public:
    // The handle of the scene that holds objects kept across loads.
    static constexpr int kDontDestroyOnLoadHandle = -1;

    explicit SceneManager(World& world) : world(world) {}

    // Adds a scene at the end of the build order; returns its build index.
    int RegisterScene(std::string name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(scenes.size()); }
    // -1 when there is no such scene.
    int BuildIndexOf(std::string_view name) const;

    // Unknown names and indices log an error and change nothing.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // nullptr (with an error line) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // The loaded scene; invalid (handle 0) before the first load.
    const Scene& GetActiveScene() const { return active; }
    // A load that will happen at the end of the next frame without anything else
    // changing (a held-back background load does not count).
    bool hasPendingLoad() const;

    // Called by the world at the end of each frame.
    void ProcessEndOfFrame();

private:
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct AsyncLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> operation;
    };

    bool ValidIndex(int buildIndex) const;
    void Activate(int buildIndex);
    void ActivateAndSettle(int buildIndex);

    World& world;
    std::vector<Registered> scenes;
    Scene active;
    int nextHandle = 1;
    std::optional<int> requested;
    std::deque<AsyncLoad> asyncLoads;
};

}  // namespace engine
