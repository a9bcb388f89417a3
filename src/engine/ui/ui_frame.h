#pragma once
// The resolved place of one UI element for this frame, worked out from the root
// canvas down: its layout rectangle, the visual scale and offset its Transform
// (and the Transforms above) add, and what it inherits from canvas groups.
// Internally pixels grow upward from the screen's bottom-left corner; ScreenRect
// turns that into the engine's y-down screen pixels.

#include "engine/math_types.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class GameObject;

struct UIFrame {
    Vector2 min;  // layout rectangle, pixels, y up
    Vector2 size;
    // Layout space to screen (y up): p * mapScale + mapOffset.
    Vector2 mapScale{1.0f, 1.0f};
    Vector2 mapOffset;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float alpha = 1.0f;
    float unit = 1.0f;  // screen pixels per reference pixel
    float screenHeight = 0.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    PixelRect ScreenRect() const;
    // Visual scale of the element (negative: flipped).
    Vector2 visualScale() const { return mapScale; }
};

// A whole-screen frame for a root canvas.
UIFrame RootFrame(float screenWidth, float screenHeight, float unit);
// The frame of `child` inside its parent's frame.
UIFrame ChildFrame(const UIFrame& parent, const GameObject& child);
// The frame of `element`, worked out from the root canvas above it; false when it
// is not under a canvas.
bool ResolveFrame(const GameObject& element, UIFrame& out);

}  // namespace engine
