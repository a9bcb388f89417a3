#pragma once
// Base of the UI elements that draw (Image, Text): a colour (alpha included),
// and whether the element is a target for taps.

#include "engine/anim/color_target.h"
#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Graphic : public Component, public ColorTarget {
public:
    static constexpr std::uint32_t kKind = kind::kGraphic;  // found without dynamic_cast
    using KindOwner = Graphic;
    std::uint32_t kinds() const override { return kKind; }

    Color color = Color::White();
    // Hit by taps: a tap on it goes to the button it belongs to, or is swallowed.
    // An invisible (alpha 0) raycast target still blocks, which is how a popup's
    // backdrop stops taps to the board.
    bool raycastTarget = true;

    Color animatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }

    // Adds the element to the list; `tint` carries group alpha and button looks.
    virtual void DrawGraphic(DrawList& list, const DrawKey& key, const UIFrame& frame,
                             Color tint) const = 0;
};

}  // namespace engine
