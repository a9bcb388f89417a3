#include "play/in_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace play {

namespace {

float ShiftAlong(float low, float high, float viewLow, float viewHigh) {
    if (high - low > viewHigh - viewLow) return (viewLow + viewHigh - low - high) * 0.5f;
    if (low < viewLow) return viewLow - low;
    if (high > viewHigh) return viewHigh - high;
    return 0.0f;
}

}  // namespace

std::optional<WorldBox> CameraView(const engine::World& world) {
    const engine::Camera* camera = world.mainCamera();
    if (camera == nullptr) return std::nullopt;
    const engine::Vector2 centre = camera->center();
    const engine::Vector2 half{camera->HalfWidth(world.screen()), camera->orthographicSize};
    return WorldBox{centre - half, centre + half};
}

std::optional<WorldBox> DrawnBox(const engine::GameObject& picture) {
    const auto* sprite = picture.GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return std::nullopt;
    const engine::Transform& t = picture.transform();
    const engine::Vector3 scale = t.lossyScale();
    const float halfW = 0.5f * sprite->size.x * std::fabs(scale.x);
    const float halfH = 0.5f * sprite->size.y * std::fabs(scale.y);
    const float radians = t.rotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::fabs(std::cos(radians));
    const float s = std::fabs(std::sin(radians));
    const engine::Vector2 reach{halfW * c + halfH * s, halfW * s + halfH * c};
    const engine::Vector2 centre = t.position().xy();
    return WorldBox{centre - reach, centre + reach};
}

engine::Vector2 ShiftInto(const WorldBox& box, const WorldBox& view) {
    return {ShiftAlong(box.min.x, box.max.x, view.min.x, view.max.x),
            ShiftAlong(box.min.y, box.max.y, view.min.y, view.max.y)};
}

}  // namespace play
