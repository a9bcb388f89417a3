#pragma once
// Where each shown bough takes a tap, on screen: the box around its slot's
// collider, as the camera shows it, mapped into window pixels by `toWindow`.
// Keyed by bough id (as a string); a dump's "boughRects".

#include <functional>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/math_types.h"

namespace engine {
class World;
}
namespace play {
class BoughController;
}

namespace app {

// `boughs` by id, nullptr where a row has no bough (a board snapshot's).
nlohmann::json BoughRects(engine::World& world,
                          std::span<const play::BoughController* const> boughs,
                          const std::function<engine::Vector2(engine::Vector2)>& toWindow);

}  // namespace app
