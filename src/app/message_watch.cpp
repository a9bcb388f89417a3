#include "app/message_watch.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "engine/world.h"
#include "ui/floating_message.h"

namespace app {

void MessageWatch::Look(engine::World& world) {
    // Searching the world every frame costs more than the rest of a headless frame.
    if (ui::FloatingMessage::Live() == 0) {
        seen.clear();
        return;
    }
    std::erase_if(seen, [](const auto& h) { return !h; });
    std::vector<ui::FloatingMessage*> messages;
    world.FindObjectsOfType(messages);
    for (ui::FloatingMessage* m : messages) {
        engine::GameObject* object = &m->gameObject();
        if (std::find(seen.begin(), seen.end(), engine::Handle<engine::GameObject>(object)) !=
            seen.end())
            continue;
        seen.emplace_back(object);
        const auto* text = object->GetComponentInChildren<engine::Text>(true);
        shown.push_back(text != nullptr ? text->text : std::string());
    }
}

}  // namespace app
