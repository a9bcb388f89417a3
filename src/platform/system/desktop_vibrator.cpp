/*
 * Tries the rumble callback first and starts the camera shake only when it is empty or returns
 * false.
 */
#include "platform/system/desktop_vibrator.h"

namespace platform {

void DesktopVibrator::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (rumble && rumble(milliseconds)) return;
    shake.Start(milliseconds);
}

}  // namespace platform
