#include "platform/system/camera_shake.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CameraShake::Start(int milliseconds) {
    if (milliseconds <= 0) return;
    // A pulse shorter than a few frames would not be seen at all.
    durationMicros = std::max<std::int64_t>(milliseconds, 120) * 1000;
    remainingMicros = durationMicros;
}

void CameraShake::Apply(engine::Camera* camera, std::int64_t realMicros) {
    engine::Vector2 next;
    if (remainingMicros > 0) {
        remainingMicros =
            std::max<std::int64_t>(0, remainingMicros - std::max<std::int64_t>(0, realMicros));
        const float t = static_cast<float>(durationMicros - remainingMicros) * 1.0e-6f;
        const float fade = static_cast<float>(remainingMicros) / static_cast<float>(durationMicros);
        // Two unrelated frequencies so the shake does not look like a swing.
        next = {kAmplitude * fade * std::sin(t * 2.0f * engine::mathf::kPi * 31.0f),
                kAmplitude * fade * 0.6f * std::sin(t * 2.0f * engine::mathf::kPi * 23.0f)};
    }
    if (camera != nullptr) camera->offset += next - applied;
    applied = camera != nullptr ? next : engine::Vector2{};
}

}  // namespace platform
