/*
 * Answers which colliders lie under a world point. The two Physics2D queries walk the registered
 * colliders and ask each for its own shape test, then rank the hits by world z. The box tests in
 * its local space, the circle in world space, and both reject inactive or disabled colliders
 * first.
 */
#include "engine/physics2d.h"

#include <algorithm>

#include "engine/box_collider2d.h"
#include "engine/circle_collider2d.h"
#include "engine/game_object.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) const {
    Collider2D* best = nullptr;
    float bestZ = 0.0f;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        // An entry is null when its collider was unregistered since the last Compact.
        if (c == nullptr || !c->OverlapPoint(worldPoint)) continue;
        const float z = c->transform().position().z;
        // Strictly less, so the earlier collider wins a tie: z values 2, -1, -1 pick the second.
        if (best == nullptr || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

void Physics2D::OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out) const {
    // Results already in out keep their place; only the part added here is sorted.
    const std::size_t first = out.size();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider2D* c = colliders[i];
        if (c != nullptr && c->OverlapPoint(worldPoint)) out.push_back(c);
    }
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](Collider2D* a, Collider2D* b) {
                         return a->transform().position().z < b->transform().position().z;
                     });
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!isActiveAndEnabled()) return false;
    const Vector3 scale = transform().lossyScale();
    // A box flattened to zero on an axis has no area to hit, and its scale could not be inverted
    // below.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    const Vector3 local =
        transform().InverseTransformPoint(Vector3(worldPoint, transform().position().z));
    const Vector2 d = local.xy() - offset;
    // A small tolerance keeps points exactly on an edge inside despite rounding.
    constexpr float kEps = 1e-5f;
    return std::abs(d.x) <= size.x * 0.5f + kEps && std::abs(d.y) <= size.y * 0.5f + kEps;
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!isActiveAndEnabled()) return false;
    const Vector3 scale = transform().lossyScale();
    // The larger scale keeps the shape a circle: radius 0.5 at scale (2, -3) gives 1.5.
    const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    if (r <= 0.0f) return false;
    const Vector2 center = transform().TransformPoint(Vector3(offset)).xy();
    const Vector2 d = worldPoint - center;
    // Comparing squares avoids a square root.
    return d.x * d.x + d.y * d.y <= r * r * (1.0f + 1e-5f);
}

}  // namespace engine
