#pragma once
// The root of a UI tree. A root canvas covers the screen and lays its elements
// out through its scaler; its elements draw in hierarchy order (later on top).
//
// Draw order between canvases: screen-overlay canvases draw after the whole
// world, by sortingOrder; a camera canvas (ScreenSpaceCamera with worldCamera
// set) draws among the world's sprites at (sortingLayer, sortingOrder), the way
// floating messages "pointed at the main camera" sit over the board. Equal keys
// draw in the order the canvases were enabled.
//
// A world-space canvas (WorldSpace) is a panel placed in the world: its UIRect's
// size, in reference pixels of worldUnitsPerPixel world units each, is centred on
// the canvas object's world position, scaled by its world scale, seen through the
// main camera, and sorted among the sprites like a camera canvas.
//
// A Canvas below another canvas is nested: it is laid out as an element of its
// parent but draws on its own with its own sortingOrder (a button raised above a
// panel), and takes its render mode and scaler from the root canvas. At the same
// order as its parent it draws after all of the parent's own elements.
//
// Taps reach a canvas's elements only through an enabled GraphicRaycaster on the
// canvas object (see EventSystem); a nested canvas without one goes with its
// parent canvas's receiver.

#include <cstdint>

#include "engine/camera.h"
#include "engine/handle.h"
#include "engine/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_frame.h"

namespace engine {

enum class RenderMode : std::int8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Renderer {
public:
    static constexpr std::uint32_t kKind = kind::kCanvas;  // found without dynamic_cast
    using KindOwner = Canvas;
    std::uint32_t kinds() const override { return kKind; }

    int sortingOrder = 0;
    int sortingLayer = 0;  // camera canvases only
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    CanvasScaler scaler;               // screen-space canvases
    float worldUnitsPerPixel = 0.01f;  // world-space canvases

    bool isRootCanvas() const;
    // This canvas when it is a root.
    const Canvas* rootCanvas() const;
    // A camera canvas with its camera, or a world-space canvas: it sorts with the
    // world's sprites.
    bool drawsWithWorld() const;
    DrawKey drawKey() const;

    // The canvas's own frame this frame (whole screen for a root screen-space
    // canvas); false for a world-space canvas with no camera to see it.
    bool Frame(UIFrame& out) const;
    float scaleFactor() const;

    // Position in this frame's draw list at which it drew; with equal keys the
    // later canvas is on top. 0 before its first draw.
    std::size_t drawnAt() const { return drawnAt_; }

    void Draw(DrawContext& context) override;

private:
    std::size_t drawnAt_ = 0;
};

}  // namespace engine
