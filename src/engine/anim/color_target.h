#pragma once
// Something an animation can tint: UI graphics and canvas groups implement it.
// A part without one is tinted through its SpriteRenderer. When an object has
// several, the one that fades its whole subtree (a canvas group) is animated.

#include "engine/math_types.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color animatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
    virtual bool fadesSubtree() const { return false; }
};

}  // namespace engine
