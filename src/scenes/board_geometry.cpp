#include "scenes/board_geometry.h"

#include <algorithm>

#include "engine/ui/canvas_scaler.h"
#include "play/screen_ratio.h"
#include "scenes/art_manifest.h"
#include "scenes/layout.h"

namespace scenes {

BoughArt BoughArtOf(const ArtManifest& manifest) {
    BoughArt art;
    art.perchOffsets = manifest.perchOffsets;
    // Every skin's branch and leaves, drawn from the bough's origin outwards.
    for (const ArtPart& part : manifest.parts) {
        if (part.ui || part.role.rfind("bough/", 0) != 0) continue;
        art.tipReach = std::max(art.tipReach, part.offset.x + (1.0f - part.pivot.x) * part.size.x);
    }
    return art;
}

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
    // A pixel over every edge: the picture's own anti-aliased border would
    // otherwise let the camera's clear colour through as a light line.
    const float over = pixelsPerUnit > 0.0f ? 2.0f / pixelsPerUnit : 0.0f;
    return std::max((2.0f * layout::kCameraHalfHeight + over) / layout::kBackgroundSize.y,
                    (2.0f * halfWidth + over) / layout::kBackgroundSize.x);
}

BoardGeometry ComputeBoardGeometry(engine::ScreenSize screen, const BoughArt& art, int rowsInUse) {
    BoardGeometry g;
    g.screen = screen;
    const float w = static_cast<float>(std::max(1, screen.width));
    const float h = static_cast<float>(std::max(1, screen.height));
    g.pixelsPerUnit = h / (2.0f * layout::kCameraHalfHeight);
    g.halfWidth = layout::kCameraHalfHeight * w / h;
    engine::CanvasScaler scaler;
    scaler.referenceResolution = layout::kUiReference;
    g.uiScale = scaler.ScaleFactor(screen);
    g.bandTop = g.HudPoint(layout::kTop, {0.0f, -layout::kHudTopReserve}).y;
    g.bandBottom = g.HudPoint(layout::kBottom, {0.0f, layout::kHudBottomReserve}).y;
    const float band = g.bandTop - g.bandBottom;
    const float gaps = static_cast<float>(layout::kRows - 1);

    const float outer = art.perchOffsets.empty() ? 0.0f : art.perchOffsets.front().x;
    const float inner = art.perchOffsets.empty() ? 0.0f : art.perchOffsets.back().x;
    g.perchMiddle = 0.5f * (outer + inner);
    // Across: from just beyond the screen edge to the inner bird's far side,
    // and to the bough's tip, each at scale 1; each keeps its gap at x = 0.
    const float birdSpan = inner - layout::kEdgeOverhang + layout::kBirdHalfWidth;
    const float tipSpan = art.tipReach - layout::kEdgeOverhang;
    float scale = layout::kMaxSlotScale;
    if (birdSpan > 0.0f) {
        scale = std::min(scale, (g.halfWidth - 0.5f * layout::kColumnGap) / birdSpan);
    }
    if (tipSpan > 0.0f) scale = std::min(scale, (g.halfWidth - 0.5f * layout::kTipGap) / tipSpan);
    // Down: six rows at their closest must fit the band (on the squattest
    // screens they shrink for it).
    const float tallest =
        band / (gaps * layout::kMinRowPitch + layout::kRowAbove + layout::kRowBelow);
    g.slotScale = std::min(scale, tallest);
    const float s = g.slotScale;
    g.leftRootX = -(g.halfWidth + layout::kEdgeOverhang * s) + g.perchMiddle * s;
    g.rightRootX = -g.leftRootX;

    // A row reaches from its highest bird's glow to its bough's leaves, whose
    // pictures sit lower on taller screens. Taller screens leave a taller
    // band: the rows spread over it.
    const float above = layout::kRowAbove * s;
    const float below = layout::kRowBelow * s + play::VisualShift(screen);
    // Smaller boughs may stand closer; they spread no further than full-size ones.
    g.rowPitch = std::clamp((band - above - below) / gaps, layout::kMinRowPitch * s,
                            layout::kMaxRowPitch * std::max(1.0f, s));
    // The rows in use, centred in the band.
    g.rowsInUse = std::clamp(rowsInUse, 1, layout::kRows);
    const float used = static_cast<float>(g.rowsInUse - 1) * g.rowPitch;
    g.topPerchLineY = 0.5f * (g.bandTop + g.bandBottom) + 0.5f * (used + below - above);
    return g;
}

}  // namespace scenes
