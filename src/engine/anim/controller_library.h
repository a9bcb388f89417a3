#pragma once
// Animation controllers by name, for data that names them (a bough skin names its
// controller). The scene's authoring fills one and hands it to whoever swaps
// controllers; it is not a global.

#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class ControllerLibrary {
public:
    // Under its own name; a controller of the same name is replaced.
    void Add(ControllerPtr controller);
    // nullptr when there is none of that name.
    ControllerPtr Find(std::string_view name) const;
    std::size_t size() const { return controllers.size(); }

private:
    std::vector<ControllerPtr> controllers;
};

}  // namespace engine
