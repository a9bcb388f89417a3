#pragma once
// Something an animation can tint: UI graphics and canvas groups implement it.
// A part without one is tinted through its SpriteRenderer.

#include "engine/math_types.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace engine
