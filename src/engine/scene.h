#pragma once
// Scene records. A scene is a named builder function with a place in the build
// order; loading it runs the builder, which creates the scene's objects.

#include <functional>
#include <string>

namespace engine {

class World;

using SceneBuilder = std::function<void(World&)>;

struct Scene {
    std::string name;
    int buildIndex = -1;
    // Identifies one loading of the scene; objects record it on their root.
    int handle = 0;
    bool isValid() const { return handle != 0; }
};

}  // namespace engine
