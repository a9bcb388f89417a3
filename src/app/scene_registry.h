#pragma once
// Registers the game's scenes ("Loading" first, then "GamePlay") with the
// world's scene manager, for the window and the screenshot run.

#include <filesystem>
#include <string>
#include <vector>

#include "app/services.h"
#include "scenes/scene_registry.h"

namespace app {

// What registering reads and checks before it touches the world. It logs
// nothing, so the window prepares it on a worker thread while SDL starts.
struct PreparedScenes {
    scenes::LoadedContent loaded;
    std::filesystem::path assetFolder;
};
PreparedScenes PrepareScenes(const std::filesystem::path& assetFolder);

struct SceneRegistration {
    bool ok = false;
    std::string error;                // content the game refuses to start with
    std::vector<std::string> images;  // what the scenes draw, for the start-up check
};

SceneRegistration RegisterScenes(engine::World& world, const Services& services);
// The same with content prepared beforehand from services.assetFolder.
SceneRegistration RegisterScenes(engine::World& world, const Services& services,
                                 PreparedScenes prepared);

}  // namespace app
