#pragma once
// How a canvas maps reference pixels (the resolution its layout was authored at)
// to screen pixels: one factor, blended between matching the width and matching
// the height on a log scale, so halfway is fair to both.

#include <cmath>

#include "engine/math_types.h"
#include "engine/render_backend.h"

namespace engine {

struct CanvasScaler {
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0: the reference width fills the screen width; 1: the heights match.
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per reference pixel; 1 for an empty screen or reference.
    float ScaleFactor(ScreenSize screen) const {
        if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0.0f ||
            referenceResolution.y <= 0.0f) {
            return 1.0f;
        }
        const float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
        const float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
        return std::exp2(mathf::Lerp(byWidth, byHeight, mathf::Clamp01(matchWidthOrHeight)));
    }
};

}  // namespace engine
