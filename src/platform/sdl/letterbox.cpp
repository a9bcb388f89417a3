#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

engine::ScreenSize PortraitShape(engine::ScreenSize d) {
    if (d.width <= 0 || d.height <= 0) return d;
    const double ratio = static_cast<double>(d.height) / d.width;
    if (ratio < kMinPortraitRatio) {
        return {std::max(1, static_cast<int>(std::lround(d.height / kMinPortraitRatio))), d.height};
    }
    if (ratio > kMaxPortraitRatio) {
        return {d.width, std::max(1, static_cast<int>(std::lround(d.width * kMaxPortraitRatio)))};
    }
    return d;
}

Letterbox::Letterbox(engine::ScreenSize gameAspect, engine::ScreenSize window,
                     engine::ScreenSize drawable)
    : window(window), drawable(drawable) {
    // Without a usable shape there is nothing to divide by, so the game takes the whole drawable,
    // negative sides counting as 0.
    if (gameAspect.width <= 0 || gameAspect.height <= 0 || drawable.width <= 0 ||
        drawable.height <= 0) {
        rect = {0, 0, std::max(drawable.width, 0), std::max(drawable.height, 0)};
        return;
    }
    // The smaller scale makes both sides fit: a 2x3 shape in 1920x1080 takes 360, giving 720x1080
    // at x = 600.
    const double scale = std::min(static_cast<double>(drawable.width) / gameAspect.width,
                                  static_cast<double>(drawable.height) / gameAspect.height);
    // The fitting side keeps the drawable's exact size: no one-pixel seam.
    const int w =
        std::clamp(static_cast<int>(std::lround(gameAspect.width * scale)), 1, drawable.width);
    const int h =
        std::clamp(static_cast<int>(std::lround(gameAspect.height * scale)), 1, drawable.height);
    rect = {(drawable.width - w) / 2, (drawable.height - h) / 2, w, h};
}

engine::Vector2 Letterbox::ToDrawable(engine::Vector2 p) const {
    // A window with no width or height scales by 1 instead of dividing by zero.
    const float sx = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1.0f;
    const float sy = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1.0f;
    return {p.x * sx, p.y * sy};
}

std::optional<engine::Vector2> Letterbox::WindowToGame(engine::Vector2 windowPoint) const {
    const engine::Vector2 d = ToDrawable(windowPoint);
    const engine::Vector2 g{d.x - static_cast<float>(rect.x), d.y - static_cast<float>(rect.y)};
    // The right and bottom edges are outside, so a returned point lies in [0, w) by [0, h).
    if (g.x < 0.0f || g.y < 0.0f || g.x >= static_cast<float>(rect.w) ||
        g.y >= static_cast<float>(rect.h)) {
        return std::nullopt;
    }
    return g;
}

engine::Vector2 Letterbox::WindowToGameClamped(engine::Vector2 windowPoint) const {
    const engine::Vector2 d = ToDrawable(windowPoint);
    // The last pixel is w - 1; the floor of 0 keeps clamp's bounds in order when the rectangle is
    // empty.
    const float maxX = static_cast<float>(std::max(rect.w - 1, 0));
    const float maxY = static_cast<float>(std::max(rect.h - 1, 0));
    return {std::clamp(d.x - static_cast<float>(rect.x), 0.0f, maxX),
            std::clamp(d.y - static_cast<float>(rect.y), 0.0f, maxY)};
}

engine::Vector2 Letterbox::GameToWindow(engine::Vector2 g) const {
    const float sx = drawable.width > 0 ? static_cast<float>(window.width) / drawable.width : 1.0f;
    const float sy =
        drawable.height > 0 ? static_cast<float>(window.height) / drawable.height : 1.0f;
    return {(g.x + static_cast<float>(rect.x)) * sx, (g.y + static_cast<float>(rect.y)) * sy};
}

engine::Vector2 Letterbox::TouchToWindow(engine::Vector2 n) const {
    return {n.x * static_cast<float>(window.width), n.y * static_cast<float>(window.height)};
}

}  // namespace platform
