#pragma once
// Turns the primary pointer into button clicks, once per world: add one to the
// scene (EventSystem::Ensure does it on demand). It listens in the frame's input
// phase, before any Update.
//
// A press goes to the topmost tap target under the pointer: canvases in reverse
// draw order (overlay above camera canvases, higher sortingOrder first, the later
// drawn of equals first), within a canvas the last element in hierarchy order. A
// canvas takes part only with an enabled GraphicRaycaster. The target's button
// (on it or the nearest above it) is pressed if it is interactable; whatever the
// target, the press is consumed, so Input::pointerDownConsumed() tells the board
// to ignore it. A tap on nothing of the UI is left alone.
//
// The click fires when the pointer comes up over the pressed button: a scripted
// tap may push the down and the up for the same frame, or the up frames later.
// Moving off the button before letting go cancels the click.

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Button;
class Canvas;

struct UIHit {
    GameObject* target = nullptr;  // the element hit; nullptr: no UI there
    Button* button = nullptr;      // its button, interactable or not
    Canvas* canvas = nullptr;
};

class EventSystem : public Component, public PointerListener {
public:
    // The world's event system, made (on a root object "EventSystem") if missing.
    static EventSystem& Ensure(World& world);
    static EventSystem* Find(const World& world);

    // What a press at this screen point would hit (hit testing only, no press).
    UIHit Raycast(Vector2 screenPosition);
    bool IsPointerOverUI(Vector2 screenPosition) {
        return Raycast(screenPosition).target != nullptr;
    }
    // This frame's press landed on the UI.
    bool ConsumedThisFrame() const;
    Button* pressedButton() const { return pressed.Get(); }

    bool OnPointerDown(Vector2 screenPosition) override;
    void OnPointerUp(Vector2 screenPosition) override;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    void Release();

    Handle<Button> pressed;
    std::int64_t consumedFrame = -1;
    std::vector<Canvas*> canvases;  // reused by every raycast
};

}  // namespace engine
