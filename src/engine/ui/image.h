#pragma once
// A picture (or a plain rectangle) filling its UIRect, tinted by its colour.
// preserveAspect fits the picture inside the rect at the aspect of nativeSize.
// fillAmount below 1 draws the left part of the rect only (a progress bar): the
// draw list has no source rectangles, so the picture is narrowed, not cropped —
// use a plain or horizontally even picture for bars.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;  // image name; empty: a plain rectangle of the colour
    bool preserveAspect = false;
    Vector2 nativeSize;       // the picture's own size (any unit), for preserveAspect
    float fillAmount = 1.0f;  // 0..1, from the left

    void DrawGraphic(DrawList& list, const DrawKey& key, const UIFrame& frame,
                     Color tint) const override;
};

}  // namespace engine
