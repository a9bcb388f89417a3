#pragma once
// Registers the game's scenes ("Loading" first, then "GamePlay") with the
// world's scene manager. Until the scenes exist, a plain themed backdrop
// stands in, so the window shows the game's colours rather than black.

#include <string>
#include <vector>

#include "app/services.h"

namespace app {

// Returns the images the registered scenes draw, for the start-up check.
std::vector<std::string> RegisterScenes(engine::World& world, const Services& services);

// The stand-in scene: a camera and the default background for the hour.
void RegisterBackdropScene(engine::World& world, const Services& services);

}  // namespace app
