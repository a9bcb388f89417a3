#pragma once
// A short shake of the main camera: how a desktop without a rumble device lets
// the player feel a vibration. The offset it adds is taken back when it ends.

#include <cstdint>

#include "engine/camera.h"
#include "engine/math_types.h"

namespace platform {

class CameraShake {
public:
    // World units; a few pixels on a phone-sized screen.
    static constexpr float kAmplitude = 0.06f;

    void Start(int milliseconds);
    // Moves the camera for this frame; a null camera only lets the time pass.
    void Apply(engine::Camera* camera, std::int64_t realMicros);
    bool active() const { return remainingMicros > 0 || applied != engine::Vector2{}; }

private:
    std::int64_t durationMicros = 0;
    std::int64_t remainingMicros = 0;
    engine::Vector2 applied;  // the part of the camera's offset that is ours
};

}  // namespace platform
