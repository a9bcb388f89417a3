#pragma once
// Restarts a state of the object's animation state machine each time the object
// is shown (the completion burst plays from its start at every completion).

#include <string>

#include "engine/anim/animator.h"
#include "engine/component.h"
#include "engine/game_object.h"

namespace scenes {

class PlayOnEnable : public engine::Component {
public:
    std::string state;

protected:
    void OnEnable() override {
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(state);
    }
};

}  // namespace scenes
