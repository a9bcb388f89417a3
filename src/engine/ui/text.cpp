#include "engine/ui/text.h"

#include <cmath>

namespace engine {

void Text::DrawGraphic(DrawList& list, const DrawKey& key, const UIFrame& frame, Color tint) const {
    if (text.empty()) return;
    const PixelRect r = frame.ScreenRect();
    const float scale = std::abs(frame.mapScale.y) * frame.unit;
    TextDraw draw;
    draw.text = text;
    draw.font = font;
    draw.center = r.center();
    draw.box = {r.width, r.height};
    draw.fontSize = fontSize * scale;
    draw.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    draw.align = alignment;
    draw.outlineWidth = outlineWidth * scale;
    draw.outlineColor = outlineColor;
    draw.outlineColor.a *= tint.a;
    draw.shrinkToFit = shrinkToFit;
    if (!(draw.color.a > 0.0f) || !(draw.fontSize > 0.0f)) return;
    list.AddText(key, draw);
}

}  // namespace engine
