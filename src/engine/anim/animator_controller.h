#pragma once
// The data of an animation state machine: named states, each playing one clip
// (looping, or once and then on to a next state), and triggers that move from a
// state (or from any state) to another. Built by game code, shared between every
// Animator that uses it (all birds of a colour share one), never changed while in use.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    bool loop = true;
    float speed = 1.0f;
    // A state played once goes here at its end; empty: it holds its last pose.
    std::string next;
};

struct AnimatorTransition {
    std::string trigger;
    std::string from;  // empty: from any state
    std::string to;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(std::string trigger, std::string from, std::string to);
    // From any state.
    AnimatorController& AddAnyStateTransition(std::string trigger, std::string to);

    // -1 when missing.
    int FindState(std::string_view stateName) const;
    int DefaultStateIndex() const;
    // The target state of `trigger` fired in state `fromIndex`: a transition from that
    // state wins over one from any state; -1 when the trigger does nothing there.
    int TriggerTarget(std::string_view trigger, int fromIndex) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
