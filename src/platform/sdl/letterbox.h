#pragma once
// Where the game sits in a window of any shape: the largest rectangle of the
// game's aspect that fits the drawable, centred, with bars on the other sides.
// Pointer positions arrive in window coordinates (points, or 0..1 for touch)
// and are mapped into the game's pixels.

#include <optional>

#include "engine/math_types.h"
#include "engine/render_backend.h"

namespace platform {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The game takes any portrait shape from 3:2 to 12:5 (beyond the tallest
// phones); a window outside that range gets the nearest shape in it, and bars.
// Squatter than 3:2 the twelve-bough board's top row runs into the HUD.
inline constexpr float kMinPortraitRatio = 3.0f / 2.0f;  // height over width
inline constexpr float kMaxPortraitRatio = 12.0f / 5.0f;
engine::ScreenSize PortraitShape(engine::ScreenSize drawable);

class Letterbox {
public:
    Letterbox() = default;
    // gameAspect is the game's logical size (only its shape matters);
    // window is in points, drawable in pixels (larger on high-density screens).
    Letterbox(engine::ScreenSize gameAspect, engine::ScreenSize window,
              engine::ScreenSize drawable);

    // The game's rectangle in drawable pixels.
    const PixelRect& gameRect() const { return rect; }
    // The game's screen size in pixels (what the world draws at).
    engine::ScreenSize screen() const { return {rect.w, rect.h}; }

    // A window point to game pixels; nullopt when it falls on a bar.
    std::optional<engine::Vector2> WindowToGame(engine::Vector2 windowPoint) const;
    // The same, clamped to the game's edge (a drag that ends on a bar still ends).
    engine::Vector2 WindowToGameClamped(engine::Vector2 windowPoint) const;
    // Game pixels back to window points (WindowToGame's inverse).
    engine::Vector2 GameToWindow(engine::Vector2 gamePixels) const;
    // A touch position (0..1 of the window) to window points.
    engine::Vector2 TouchToWindow(engine::Vector2 normalized) const;

private:
    engine::Vector2 ToDrawable(engine::Vector2 windowPoint) const;

    engine::ScreenSize window;
    engine::ScreenSize drawable;
    PixelRect rect;
};

}  // namespace platform
