#include "app/bough_rects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/box_collider2d.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "play/bough_controller.h"

namespace app {
namespace {

// Hundredths of a pixel are plenty to aim a tap, and keep the dump stable.
double Round(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

}  // namespace

nlohmann::json BoughRects(engine::World& world,
                          std::span<const play::BoughController* const> boughs,
                          const std::function<engine::Vector2(engine::Vector2)>& toWindow) {
    nlohmann::json rects = nlohmann::json::object();
    const engine::Camera* camera = world.mainCamera();
    if (camera == nullptr) return rects;
    for (const play::BoughController* bough : boughs) {
        if (bough == nullptr || !bough->gameObject().activeInHierarchy()) continue;
        // The collider sits on the bough's slot, above the perches.
        const auto* box = bough->gameObject().GetComponentInParent<engine::BoxCollider2D>();
        if (box == nullptr || !box->isActiveAndEnabled()) continue;
        engine::Vector2 low{INFINITY, INFINITY};
        engine::Vector2 high{-INFINITY, -INFINITY};
        for (const float sx : {-0.5f, 0.5f}) {
            for (const float sy : {-0.5f, 0.5f}) {
                const engine::Vector3 corner = box->transform().TransformPoint(engine::Vector3(
                    box->offset.x + sx * box->size.x, box->offset.y + sy * box->size.y, 0.0f));
                const engine::Vector2 p = toWindow(camera->WorldToScreen(corner));
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            }
        }
        rects[std::to_string(bough->boughID)] = {{"x", Round(low.x)},
                                                 {"y", Round(low.y)},
                                                 {"w", Round(high.x - low.x)},
                                                 {"h", Round(high.y - low.y)}};
    }
    return rects;
}

}  // namespace app
