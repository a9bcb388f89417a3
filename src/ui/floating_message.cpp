/*
 * Moves a message upward and fades it by its age, one step per frame. It does not remove the
 * object when the fade ends.
 */
#include "ui/floating_message.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/world.h"

namespace ui {

void FloatingMessage::Update() {
    const float dt = world().time().deltaTime();
    age += dt;
    engine::Transform& t = transform();
    engine::Vector3 p = t.localPosition();
    p.y += riseSpeed * dt;
    t.SetLocalPosition(p);
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        // Negative during the hold and clamped to 0, so alpha stays 1. With a hold of 0.6 and a
        // fade of 0.9, age 1.05 gives alpha 0.5. A fade time of 0 or less hides the group from the
        // first update.
        const float fade = fadeTime > 0.0f ? (age - holdTime) / fadeTime : 1.0f;
        group->alpha = 1.0f - std::clamp(fade, 0.0f, 1.0f);
    }
    world().RequestRedraw();
}

}  // namespace ui
