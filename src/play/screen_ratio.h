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

}  // namespace play
