/*
 * Keeps one shared controller per name in a small list that is searched linearly.
 */
#include "engine/anim/controller_library.h"

#include <algorithm>

namespace engine {

void ControllerLibrary::Add(ControllerPtr controller) {
    if (controller == nullptr) return;
    auto same = std::find_if(controllers.begin(), controllers.end(),
                             [&](const ControllerPtr& c) { return c->name == controller->name; });
    // Replaced in its slot, so names stay unique; whoever still holds the old controller keeps it
    // alive.
    if (same != controllers.end()) {
        *same = std::move(controller);
    } else {
        controllers.push_back(std::move(controller));
    }
}

ControllerPtr ControllerLibrary::Find(std::string_view name) const {
    for (const ControllerPtr& c : controllers) {
        if (c->name == name) return c;
    }
    return nullptr;
}

}  // namespace engine
