#pragma once
// The animation state machine of one object. It plays the states of a shared
// AnimatorController, moves between them on triggers and at the end of states
// played once, and each frame lays the current clip's tracks over the object and
// its named parts (see PartPose for how they combine with the game's own changes).
//
// Time: the frame's scaled delta (unscaled with useUnscaledTime), times `speed`
// and the state's speed, advanced in Update. Play, SetTrigger and SetController
// apply the new pose at once, so a state entered from a routine shows this frame.
//
// Triggers act when fired: one with no transition from the current state is
// dropped (it is not kept for later, so a stale trigger cannot fire a state change
// long after the moment it was meant for).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/part_pose.h"
#include "engine/component.h"

namespace engine {

class Animator : public Component {
public:
    static constexpr std::uint32_t kKind = kind::kAnimator;  // found without dynamic_cast
    using KindOwner = Animator;
    std::uint32_t kinds() const override { return kKind; }

    bool useUnscaledTime = false;
    float speed = 1.0f;

    // Enters the controller's default state; the previous controller's pose is
    // taken off first. nullptr leaves the object unanimated.
    void SetController(ControllerPtr controller);
    const ControllerPtr& controller() const { return controller_; }

    // Starts the state from `normalizedTime` (0 = its start). False, and nothing
    // changes, when there is no such state.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Fires a trigger: true when it moved to a state (the same state restarts it).
    bool SetTrigger(std::string_view trigger);

    // Empty without a controller.
    std::string_view currentStateName() const;
    bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
    // Time in the current state over its clip length; the whole part counts the
    // loops done. A state played once and held at its end reads 1.
    float normalizedTime() const;
    float stateTime() const { return time_; }
    // A state played once has reached its end and holds there.
    bool isHolding() const;

    // Advances by `seconds` of animation time and applies the pose (what Update does
    // with the frame's delta); for tests and for scrubbing.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void Bind();
    void Enter(int state, float time);
    void Apply();
    void ApplyNeutral();
    // Applies part p's neutral sample and notes whether it is now at rest.
    void ApplyNeutralPart(std::size_t p, GameObject& root, const PoseSample& neutral);

    ControllerPtr controller_;
    int state_ = -1;
    float time_ = 0.0f;
    int loops_ = 0;
    bool resting_ = false;  // holding a looping state through the world's ambient rest
    std::vector<PartPose> parts_;
    // What Apply walks each frame, in one block so that a frame touches few
    // cache lines:
    //   - per state: the start of its plan, and its next state (-1: holds);
    //   - per part: 1 while it is at rest (PartPose::atRest), so the parts a
    //     clip leaves alone are not even read;
    //   - per state, its plan: for each part how many of the clip's tracks drive
    //     it, then the clip's track indices grouped by part (in clip order within
    //     a part, so the values combine exactly as listed).
    std::vector<std::int32_t> block_;
    std::size_t restAt_ = 0;  // where the rest flags start in block_
    int restState_ = -1;      // the state whose driven parts were last marked
};

}  // namespace engine
