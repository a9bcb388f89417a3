/*
 * Turns one image element into a single draw entry: the frame's screen rectangle is cut to the
 * fill amount, optionally fitted to the sprite's proportions, then tinted and added unless nothing
 * would show.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

void Image::DrawGraphic(DrawList& list, const DrawKey& key, const UIFrame& frame,
                        Color tint) const {
    PixelRect r = frame.ScreenRect();
    const float fill = mathf::Clamp01(fillAmount);
    r.width *= fill;
    if (preserveAspect && nativeSize.x > 0.0f && nativeSize.y > 0.0f && r.height > 0.0f) {
        const Vector2 c = r.center();
        const float aspect = nativeSize.x / nativeSize.y;
        // A square sprite in a 200 by 100 rectangle takes this branch: the width drops to 100, and
        // x then moves by 50 to keep it centred.
        if (r.width / r.height > aspect) {
            r.width = r.height * aspect;
        } else {
            r.height = r.width / aspect;
        }
        r.x = c.x - r.width * 0.5f;
        r.y = c.y - r.height * 0.5f;
    }
    if (!(r.width > 0.0f) || !(r.height > 0.0f)) return;
    ImageDraw draw;
    draw.image = sprite;
    draw.center = r.center();
    draw.size = {r.width, r.height};
    draw.rotation = -frame.rotation;  // screen rotation is clockwise
    // The size is positive by now, so mirroring is carried by the sign of the map scale.
    draw.flipX = frame.mapScale.x < 0.0f;
    draw.flipY = frame.mapScale.y < 0.0f;
    draw.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    if (!(draw.color.a > 0.0f)) return;
    list.AddImage(key, draw);
}

}  // namespace engine
