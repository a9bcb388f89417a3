#pragma once
// Notices the floating messages the screens place over the board ("No More
// Move!", "No internet access!") in the frame they appear, so a headless run
// can list them even though each one is gone a moment later.

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"

namespace engine {
class World;
}

namespace app {

class MessageWatch {
public:
    // Call after every frame.
    void Look(engine::World& world);
    std::vector<std::string> shown;

private:
    std::vector<engine::Handle<engine::GameObject>> seen;
};

}  // namespace app
