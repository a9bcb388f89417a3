#pragma once
// The screen's longer side over its shorter side; the layout was designed at 16:9.

#include "engine/render_backend.h"

namespace play {

inline constexpr float kDesignRatio = 1.7777778f;

inline float ScreenRatio(engine::ScreenSize screen) {
    const int longer = screen.width > screen.height ? screen.width : screen.height;
    const int shorter = screen.width > screen.height ? screen.height : screen.width;
    return shorter > 0 ? static_cast<float>(longer) / static_cast<float>(shorter) : kDesignRatio;
}

// How far the bough pictures sit below their perches on this screen's shape
// (world units): taller screens than the design move them down.
inline float VisualShift(engine::ScreenSize screen) {
    constexpr float kVisualShiftPerRatio = 0.17f;
    return (ScreenRatio(screen) - kDesignRatio) * kVisualShiftPerRatio;
}

}  // namespace play
