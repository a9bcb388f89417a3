/*
 * Works out where columns, rows and HUD positions fall in world units for a given screen.
 * ComputeBoardGeometry first finds the pixel and UI scales, then fits the columns to the width,
 * and last spreads the rows between the HUD reserves. HudPoint depends on those scales, so they
 * must be set before the rows are placed.
 */
#include "scenes/board_geometry.h"

#include <algorithm>

#include "engine/ui/canvas_scaler.h"
#include "scenes/layout.h"

namespace scenes {

float BoardGeometry::RowY(int row) const {
    return topPerchLineY - rowPitch * static_cast<float>(row);
}

// At 1920x1080 with 108 pixels per unit and a UI scale of 1, anchor (0.5, 1) and position (0,
// -108) give pixel height 972, which is 432 above the middle, so the world point is (0, 4).
engine::Vector3 BoardGeometry::HudPoint(engine::Vector2 anchor, engine::Vector2 position) const {
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    const float x = anchor.x * w + position.x * uiScale;
    const float yUp = anchor.y * h + position.y * uiScale;
    return {(x - w * 0.5f) / pixelsPerUnit, (yUp - h * 0.5f) / pixelsPerUnit, 0.0f};
}

float BoardGeometry::BackgroundScale() const {
    return std::max(1.0f, 2.0f * halfWidth / layout::kBackgroundSize.x);
}

BoardGeometry ComputeBoardGeometry(engine::ScreenSize screen,
                                   const std::vector<engine::Vector2>& perchOffsets) {
    BoardGeometry g;
    g.screen = screen;
    // At least one pixel each way, so a screen of zero size cannot cause a division by zero.
    const float w = static_cast<float>(std::max(1, screen.width));
    const float h = static_cast<float>(std::max(1, screen.height));
    g.pixelsPerUnit = h / (2.0f * layout::kCameraHalfHeight);
    g.halfWidth = layout::kCameraHalfHeight * w / h;
    engine::CanvasScaler scaler;
    scaler.referenceResolution = layout::kUiReference;
    g.uiScale = scaler.ScaleFactor(screen);

    const float outer = perchOffsets.empty() ? 0.0f : perchOffsets.front().x;
    const float inner = perchOffsets.empty() ? 0.0f : perchOffsets.back().x;
    g.perchMiddle = 0.5f * (outer + inner);
    // From the screen edge to the inner bird's far side, at scale 1.
    const float span = inner - layout::kEdgeOverhang + layout::kBirdHalfWidth;
    // Each column gives up half the gap and is never enlarged. With a half width of 6, a gap of 1
    // and a span of 7.5, the scale is 5.5 / 7.5, about 0.73.
    g.slotScale =
        span > 0.0f ? std::min(1.0f, (g.halfWidth - 0.5f * layout::kColumnGap) / span) : 1.0f;
    const float origin = g.halfWidth + layout::kEdgeOverhang * g.slotScale;
    g.leftRootX = -origin + g.perchMiddle * g.slotScale;
    g.rightRootX = -g.leftRootX;

    // Taller screens leave a taller band between the HUD rows: spread the rows
    // over it and centre them in it.
    const float top = g.HudPoint(layout::kTop, {0.0f, -layout::kHudTopReserve}).y;
    const float bottom = g.HudPoint(layout::kBottom, {0.0f, layout::kHudBottomReserve}).y;
    const float gaps = static_cast<float>(layout::kRows - 1);
    const float reach = layout::kRowAbove + layout::kRowBelow;
    g.rowPitch =
        std::clamp((top - bottom - reach) / gaps, layout::kMinRowPitch, layout::kMaxRowPitch);
    const float centre = 0.5f * (top + bottom);
    // Shifts the lines so the rows' full reach is centred. With 4 gaps of 1, 1 above, 2 below and
    // centre 0, the top line is 2.5: the reach runs from 3.5 down to -3.5.
    g.topPerchLineY =
        centre + 0.5f * gaps * g.rowPitch + 0.5f * (layout::kRowBelow - layout::kRowAbove);
    return g;
}

}  // namespace scenes
