#pragma once
// Where the board and the HUD land on a given screen. The camera always shows
// 10 units of height, so the width follows the screen's shape: each column's
// boughs grow from just beyond its screen edge. The slots are scaled so the
// two columns' inner birds keep a gap between them and their bough tips never
// meet (narrow screens shrink them), six rows fit the band between the top bar
// and the booster row (the squattest screens shrink them too; where a screen
// leaves room both ways they grow a little), and the rows a level uses sit in
// the middle of that band, the two columns moved together.

#include <vector>

#include "engine/math_types.h"
#include "engine/render_backend.h"

namespace scenes {

struct ArtManifest;

// What the layout needs of the bough art, at slot scale 1.
struct BoughArt {
    std::vector<engine::Vector2> perchOffsets;  // along the bough from its origin, outer first
    float tipReach = 0.0f;  // from the origin to the far end of the branch and its leaves
};
BoughArt BoughArtOf(const ArtManifest& manifest);

struct BoardGeometry {
    float halfWidth = 0.0f;  // half the visible width, world units
    float slotScale = 1.0f;  // uniform scale of every slot root
    float leftRootX = 0.0f;  // slot roots sit at the middle of their perches
    float rightRootX = 0.0f;
    float perchMiddle = 0.0f;  // perch line distance from the bough origin to the root
    float topPerchLineY = 0.0f;
    float rowPitch = 1.0f;
    int rowsInUse = 0;     // the rows the board is centred on
    float bandTop = 0.0f;  // world y of the band between the HUD rows
    float bandBottom = 0.0f;
    float pixelsPerUnit = 0.0f;
    float uiScale = 1.0f;  // screen pixels per reference pixel
    engine::ScreenSize screen;

    float RowY(int row) const;
    // The world point of a UI position pinned to `anchor` (reference pixels).
    engine::Vector3 HudPoint(engine::Vector2 anchor, engine::Vector2 position) const;
    // Background scale that covers the screen.
    float BackgroundScale() const;
};

// `rowsInUse` rows from the top (a level of n boughs uses ceil(n / 2)).
BoardGeometry ComputeBoardGeometry(engine::ScreenSize screen, const BoughArt& art, int rowsInUse);

}  // namespace scenes
