#pragma once

#include "engine/collider2d.h"

namespace engine {

// A circle whose radius grows with the larger of the object's world scales.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace engine
