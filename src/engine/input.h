#pragma once
// State of the primary pointer (mouse button or first touch) for the current frame,
// in screen pixels (y grows downward). The platform pushes events as they arrive;
// the world latches them at the start of each frame.
//
// Listeners (the UI layer) hear pointer presses in the input phase, before any
// Update, and may consume them; game code then sees pointerDownConsumed().

#include <vector>

#include "engine/math_types.h"
#include "engine/registered_list.h"

namespace engine {

class PointerListener {
public:
    virtual ~PointerListener() = default;
    // Return true to consume the press (it stops reaching later listeners).
    virtual bool OnPointerDown(Vector2 screenPosition) = 0;
    virtual void OnPointerUp(Vector2 /*screenPosition*/) {}
};

class Input {
public:
    Input() { pending.reserve(16); }

    // --- fed by the platform, any time between frames ---
    void PushPointerDown(Vector2 screenPosition);
    void PushPointerUp(Vector2 screenPosition);
    void PushPointerMove(Vector2 screenPosition);

    // --- read by game code during the frame ---
    bool pointerDown() const { return down; }  // went down this frame
    bool pointerUp() const { return up; }      // went up this frame
    bool pointerHeld() const { return held; }  // is down now
    Vector2 pointerPosition() const { return position; }
    // Where it went down this frame (pointerPosition may have moved on).
    Vector2 pointerDownPosition() const { return downPosition; }
    bool pointerDownConsumed() const { return consumed; }
    // Any event arrived for this frame (the windowed app keeps drawing).
    bool hadEvents() const { return hadEventsThisFrame; }

    // Listeners are not owned; remove before destruction (e.g. in OnDisable).
    void AddListener(PointerListener* listener) { listeners.Add(listener); }
    void RemoveListener(PointerListener* listener) { listeners.Remove(listener); }

    // Called by the world at the start of a frame.
    void BeginFrame();

private:
    enum class EventKind { Down, Up, Move };
    struct Event {
        EventKind kind;
        Vector2 position;
    };

    std::vector<Event> pending;
    RegisteredList<PointerListener> listeners;
    Vector2 position;
    Vector2 downPosition;
    bool down = false;
    bool up = false;
    bool held = false;
    bool consumed = false;
    bool hadEventsThisFrame = false;
};

}  // namespace engine
