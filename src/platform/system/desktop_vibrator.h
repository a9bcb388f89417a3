#pragma once
// Vibration on a desktop: a rumble where a haptic device takes it, otherwise a
// short camera shake so the player still feels the moment.

#include <functional>

#include "engine/system_services.h"
#include "platform/system/camera_shake.h"

namespace platform {

class DesktopVibrator final : public engine::Vibrator {
public:
    // rumble returns false when no device played it; it may be empty.
    DesktopVibrator(std::function<bool(int milliseconds)> rumble, CameraShake& shake)
        : rumble(std::move(rumble)), shake(shake) {}

    void Vibrate(int milliseconds) override;

private:
    std::function<bool(int)> rumble;
    CameraShake& shake;
};

}  // namespace platform
