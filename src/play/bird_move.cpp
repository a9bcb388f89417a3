/*
 * Start fixes both ends of a glide that stops 1.2 units past the target in x, and Update follows
 * the curve between them by elapsed time until done ends it.
 */
#include "play/bird_move.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "play/view_calls.h"

namespace play {

namespace {
constexpr engine::Vector3 kPastTarget{1.2f, 0.0f, 0.0f};
}

void BirdMove::Start() {
    startPosition = transform().position();
    // Without a target the sprite stays where it is and only turns at the end.
    targetPosition =
        transformTarget != nullptr ? transformTarget->position() + kPastTarget : startPosition;
}

void BirdMove::Update() {
    if (done) return;
    elapsTime += world().time().deltaTime();
    // A duration of zero or less gives p = 1, so the glide ends on its first frame without a
    // division by zero.
    const float p = duration > 0.0f ? elapsTime / duration : 1.0f;
    transform().SetPosition(startPosition +
                            (targetPosition - startPosition) * view::EvaluateClamped(curve, p));
    if (p >= 1.0f) {
        if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
            sprite->flipX = !sprite->flipX;
        }
        done = true;
    }
}

}  // namespace play
