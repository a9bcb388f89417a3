#pragma once
// Controls by name, for the scripted headless runner and for tests: where a
// control is on screen and whether a player could press it, and a tap the way a
// player makes one (through the pointer, so popups and input receivers apply).

#include <string_view>

#include "engine/math_types.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Button;
class GameObject;
class World;

struct ControlInfo {
    GameObject* object = nullptr;  // nullptr: no UI element of that name
    Button* button = nullptr;      // its button, if it has one
    PixelRect rect;                // screen pixels
    Vector2 center;                // screen pixels
    bool shown = false;            // active in the hierarchy
    bool interactable = false;     // shown, and its button interactable
};

// A UI element (an object with a UIRect) by object name, or by a path of names
// ending in it ("victory/next"). Shown elements win over hidden ones of the same
// name; hidden ones are still found, so a script can tell "hidden" from "missing".
ControlInfo FindControl(World& world, std::string_view name);

// Queues a press and release at `screenPosition` for the next frame.
void Tap(World& world, Vector2 screenPosition);
// Taps the centre of the named control if it is shown; false (and no tap) otherwise.
bool TapControl(World& world, std::string_view name);

}  // namespace engine
