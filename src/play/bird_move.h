#pragma once
// A decorative sprite that glides once to a target and turns round there.

#include "engine/anim/animation_curve.h"
#include "engine/component.h"
#include "engine/math_types.h"

namespace engine {
class Transform;
}  // namespace engine

namespace play {

class BirdMove : public engine::Component {
public:
    BirdMove() : duration(3.0f) {}

    engine::Transform* transformTarget = nullptr;
    engine::Vector3 startPosition;
    engine::Vector3 targetPosition;
    float duration;
    float elapsTime = 0.0f;
    engine::AnimationCurve curve;  // empty: linear
    bool done = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace play
