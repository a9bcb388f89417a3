#pragma once
// Where a UI element sits in its parent's rectangle, in reference pixels (see
// CanvasScaler), with y growing upward as in the layout tools: anchor (0, 0) is
// the parent's bottom-left corner, (1, 1) its top-right.
//
//   anchorMin/anchorMax  the part of the parent the element is tied to; equal
//                        anchors pin it to a point, different ones stretch it
//   pivot                the element's own point that sits at anchoredPosition
//                        (and that scaling and pressing shrink towards)
//   anchoredPosition     pivot offset from the anchor point (reference pixels)
//   sizeDelta            size beyond the anchors' span (the size itself when pinned)
//
// The object's Transform still counts on a UI element: its local position adds
// an offset in reference pixels, its local scale scales the element and its
// children about the pivot, its rotation turns the element's images (not its hit
// area). That is what the Animator's clips drive: a panel pops by scale, a bar
// slides by position, while the layout stays as authored.
//
// An object under a canvas without a UIRect fills its parent.

#include "engine/component.h"
#include "engine/math_types.h"

namespace engine {

// A rectangle in screen pixels: top-left corner, y growing downward.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const PixelRect&) const = default;
};

class UIRect : public Component {
public:
    static constexpr std::uint32_t kKind = kind::kUIRect;  // found without dynamic_cast
    using KindOwner = UIRect;
    std::uint32_t kinds() const override { return kKind; }

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // Pinned to one anchor point with a fixed size.
    UIRect& Pin(Vector2 anchor, Vector2 position, Vector2 size);
    // Stretched over the parent, inset by `margin` reference pixels on every side.
    UIRect& Stretch(float margin = 0.0f);

    // Where it is on screen now (layout, offsets, scales and presses included).
    PixelRect ScreenRect() const;
};

}  // namespace engine
