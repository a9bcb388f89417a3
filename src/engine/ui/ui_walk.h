#pragma once
// Visits a canvas's elements in hierarchy (drawing) order with their frames.
// Inactive objects are skipped with everything below them; a nested canvas is
// left to itself (it draws and is hit-tested as its own canvas).

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_frame.h"

namespace engine {

template <class Visit>
void WalkUI(GameObject& object, const UIFrame& frame, Visit& visit) {
    visit(object, frame);
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeSelf() || child.isPendingDestroy()) continue;
        const Canvas* nested = child.GetComponent<Canvas>();
        if (nested != nullptr && nested->enabled()) continue;
        WalkUI(child, ChildFrame(frame, child), visit);
    }
}

}  // namespace engine
