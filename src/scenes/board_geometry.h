#pragma once
// Where the board and the HUD land on a given screen. The camera always shows
// 10 units of height, so the width follows the screen's shape: each column's
// boughs grow from just beyond its screen edge, and on narrow screens (21:9)
// the slots shrink so the two columns' inner birds keep a gap between them.

#include <vector>

#include "engine/math_types.h"
#include "engine/render_backend.h"

namespace scenes {

struct BoardGeometry {
    float halfWidth = 0.0f;  // half the visible width, world units
    float slotScale = 1.0f;  // uniform scale of every slot root
    float leftRootX = 0.0f;  // slot roots sit at the middle of their perches
    float rightRootX = 0.0f;
    float perchMiddle = 0.0f;  // perch line distance from the bough origin to the root
    float topPerchLineY = 0.0f;
    float rowPitch = 1.0f;
    float pixelsPerUnit = 0.0f;
    float uiScale = 1.0f;  // screen pixels per reference pixel
    engine::ScreenSize screen;

    float RowY(int row) const;
    // The world point of a UI position pinned to `anchor` (reference pixels).
    engine::Vector3 HudPoint(engine::Vector2 anchor, engine::Vector2 position) const;
    // Background scale that covers the screen.
    float BackgroundScale() const;
};

// `perchOffsets` are the manifest's perch places along the bough, outer first.
BoardGeometry ComputeBoardGeometry(engine::ScreenSize screen,
                                   const std::vector<engine::Vector2>& perchOffsets);

}  // namespace scenes
