#pragma once
// A line of text centred vertically in its UIRect and aligned inside its width,
// with an optional outline. Sizes are reference pixels. Not a tap target unless
// asked (a floating message must not stop taps to the board).
// Measuring needs the font, so the renderer does the shrinking.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // empty: the default font
    float fontSize = 48.0f;
    TextAlign alignment = TextAlign::Center;
    float outlineWidth = 0.0f;  // 0: no outline
    Color outlineColor = Color::Black();
    // A text that can outgrow its box (a level number, a price, a count) is
    // drawn smaller rather than past the box's sides.
    bool shrinkToFit = false;

    void DrawGraphic(DrawList& list, const DrawKey& key, const UIFrame& frame,
                     Color tint) const override;
};

}  // namespace engine
