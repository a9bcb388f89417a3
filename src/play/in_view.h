#pragma once
// What the main camera shows, and how far a drawn picture lies outside it: a
// pointing hand must never be placed where the player cannot see it.

#include <optional>

#include "engine/math_types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace play {

struct WorldBox {
    engine::Vector2 min;
    engine::Vector2 max;
};

// The main camera's view in world units; none without a camera.
std::optional<WorldBox> CameraView(const engine::World& world);
// The box a picture (a sprite on the object) covers as drawn: the bounds of
// its rotated, scaled corners. None when the object draws no sprite.
std::optional<WorldBox> DrawnBox(const engine::GameObject& picture);
// The smallest move that brings `box` inside `view`: zero when it is inside
// already; along an axis where it cannot fit, the move that centres it.
engine::Vector2 ShiftInto(const WorldBox& box, const WorldBox& view);

}  // namespace play
