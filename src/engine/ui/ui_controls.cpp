/*
 * Finds UI elements by name or path ending, reports their place and state, and taps them through
 * the world's input. TapControl takes its point from FindControl, so the tap lands where the
 * layout puts the control at that moment.
 */
#include "engine/ui/ui_controls.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/world.h"

namespace engine {
namespace {

// True when the object's path ends in `path` ("a/b" matches .../a/b).
bool PathEndsWith(const GameObject& object, std::string_view path) {
    // Matches names from the last one back while climbing the parents: for "victory/next" the
    // object must be "next" and its parent "victory". Running out of parents before names is a
    // mismatch.
    const GameObject* at = &object;
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at == nullptr || at->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        const Transform* parent = at->transform().parent();
        at = parent != nullptr ? &parent->gameObject() : nullptr;
    }
}

}  // namespace

ControlInfo FindControl(World& world, std::string_view name) {
    std::vector<UIRect*> rects;
    world.FindObjectsOfType(rects, true);
    UIRect* best = nullptr;
    for (UIRect* r : rects) {
        if (!PathEndsWith(r->gameObject(), name)) continue;
        // The first match stands until an active one turns up; after that nothing replaces it, so
        // list order decides between equals.
        if (best == nullptr ||
            (!best->gameObject().activeInHierarchy() && r->gameObject().activeInHierarchy())) {
            best = r;
        }
    }
    ControlInfo info;
    if (best == nullptr) return info;
    info.object = &best->gameObject();
    info.button = info.object->GetComponent<Button>();
    info.shown = info.object->activeInHierarchy();
    info.rect = best->ScreenRect();
    info.center = info.rect.center();
    info.interactable = info.shown && info.button != nullptr && info.button->IsInteractable();
    return info;
}

void Tap(World& world, Vector2 screenPosition) {
    // Both events are only queued; nothing reacts until a frame takes the input in.
    world.input().PushPointerDown(screenPosition);
    world.input().PushPointerUp(screenPosition);
}

bool TapControl(World& world, std::string_view name) {
    const ControlInfo info = FindControl(world, name);
    if (info.object == nullptr || !info.shown) return false;
    Tap(world, info.center);
    return true;
}

}  // namespace engine
