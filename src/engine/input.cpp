/*
 * Queues pointer events as they are pushed, then folds the queue into one state per frame.
 * BeginFrame replays the events in arrival order before it calls a listener, so listeners see the
 * finished state. A press and release in one frame leave down and up true but held false.
 */
#include "engine/input.h"

namespace engine {

void Input::PushPointerDown(Vector2 p) {
    pending.push_back({EventKind::Down, p});
}
void Input::PushPointerUp(Vector2 p) {
    pending.push_back({EventKind::Up, p});
}
void Input::PushPointerMove(Vector2 p) {
    pending.push_back({EventKind::Move, p});
}

void Input::BeginFrame() {
    down = up = consumed = false;
    hadEventsThisFrame = !pending.empty();
    for (const Event& e : pending) {
        position = e.position;
        switch (e.kind) {
            case EventKind::Down:
                // A second press in one frame is merged into the first.
                if (!down) downPosition = e.position;
                down = true;
                held = true;
                break;
            case EventKind::Up:
                up = true;
                held = false;
                break;
            case EventKind::Move:
                break;
        }
    }
    pending.clear();

    if (down) {
        // The size is read once, so listeners added during this walk are not called in it.
        for (std::size_t i = 0, n = listeners.size(); i < n && !consumed; ++i) {
            if (PointerListener* l = listeners[i]) consumed = l->OnPointerDown(downPosition);
        }
    }
    if (up) {
        // Releases go to every listener, even after a consumed press.
        for (std::size_t i = 0, n = listeners.size(); i < n; ++i) {
            if (PointerListener* l = listeners[i]) l->OnPointerUp(position);
        }
    }
    listeners.Compact();
}

}  // namespace engine
