#pragma once
// Point queries against the active, enabled 2D colliders.

#include <vector>

#include "engine/math_types.h"
#include "engine/registered_list.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // The collider under the point with the lowest world z (nearest the viewer);
    // among equals, the one enabled first. nullptr when nothing is there.
    Collider2D* OverlapPoint(Vector2 worldPoint) const;
    // Every collider under the point, in the order OverlapPoint ranks them.
    void OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out) const;

    // Kept up to date by Collider2D.
    void Register(Collider2D* collider) { colliders.Add(collider); }
    void Unregister(Collider2D* collider) { colliders.Remove(collider); }
    void Compact() { colliders.Compact(); }

private:
    RegisteredList<Collider2D> colliders;
};

}  // namespace engine
