#include "scenes/marker_placement.h"

#include "engine/game_object.h"
#include "play/bough_controller.h"

namespace scenes {

void MarkerPlacement::Start() {
    const auto* bough = gameObject().GetComponentInParent<play::BoughController>();
    if (picture == nullptr || bough == nullptr) return;
    const float side = bough->isLeft ? -1.0f : 1.0f;
    const engine::Vector3 own = bough->transform().position();
    picture->SetPosition({side * kFromMiddle, own.y + kLift, own.z});
}

}  // namespace scenes
