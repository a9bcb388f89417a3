#pragma once
// The objects of one bough slot that the board code works on, held by name;
// the board builder fills them. The slot root carries the collider a tap
// hits and is hidden while the slot is not in use; under it sit the bough
// object (the BoughController, parent of the four perches), the animated
// visual and the completion effect.

#include <array>

#include "model/level_refs.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace play {

struct BoughParts {
    engine::GameObject* root = nullptr;
    // "Slot1".."Slot4", bottom first; a seated bird is its perch's child.
    std::array<engine::Transform*, model::LevelRefs::kPerches> perches{};
    // A skeletal renderer with an animation state machine and the material
    // override that shows a move's destination.
    engine::GameObject* visual = nullptr;
    engine::GameObject* effect = nullptr;  // a skeletal animation, normally inactive
};

}  // namespace play
