#pragma once
// Registers the game's scenes ("Loading" first, then "GamePlay") with the
// world's scene manager, for the window and the screenshot run. A build
// without the scenes shows a plain themed backdrop instead, so the window
// shows the game's colours rather than black.

#include <string>
#include <vector>

#include "app/services.h"

namespace app {

struct SceneRegistration {
    bool ok = false;
    std::string error;                // content the game refuses to start with
    std::vector<std::string> images;  // what the scenes draw, for the start-up check
};

SceneRegistration RegisterScenes(engine::World& world, const Services& services);

// The stand-in scene: a camera and the default background for the hour.
void RegisterBackdropScene(engine::World& world, const Services& services);

}  // namespace app
