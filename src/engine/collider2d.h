#pragma once
// Base of the 2D colliders a point query can hit. Sizes are in world units at
// scale 1 and follow the transform's world position, rotation and scale.

#include "engine/component.h"
#include "engine/math_types.h"

namespace engine {

class Collider2D : public Component {
public:
    Vector2 offset;  // from the object's origin, in its local units

    // Whether the world point lies inside (edges count as inside).
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
};

}  // namespace engine
