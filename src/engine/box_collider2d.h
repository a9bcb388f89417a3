#pragma once

#include "engine/collider2d.h"

namespace engine {

// An axis-aligned box in the object's local space (so it turns with the object).
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};
    bool OverlapPoint(Vector2 worldPoint) const override;
};

}  // namespace engine
