/*
 * Converts between screen pixels and world units around the camera's centre. Both directions use
 * the one scale from PixelsPerUnit, set by the screen's height alone, and both flip y.
 */
#include "engine/camera.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

Vector2 Camera::center() const {
    return transform().position().xy() + offset;
}

float Camera::PixelsPerUnit(ScreenSize screen) const {
    // The fallback of 1 keeps ScreenToWorld from dividing by zero.
    if (orthographicSize <= 0.0f || screen.height <= 0) return 1.0f;
    return static_cast<float>(screen.height) / (2.0f * orthographicSize);
}

float Camera::HalfWidth(ScreenSize screen) const {
    if (screen.height <= 0) return 0.0f;
    return orthographicSize * static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

Vector3 Camera::ScreenToWorld(Vector2 px, ScreenSize screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vector2 c = center();
    // On a 1920 by 1080 screen with size 5 a unit is 108 pixels, so pixel y 0 lands 540 / 108 = 5
    // units above the centre.
    return {c.x + (px.x - static_cast<float>(screen.width) * 0.5f) / ppu,
            c.y - (px.y - static_cast<float>(screen.height) * 0.5f) / ppu, 0.0f};
}

Vector2 Camera::WorldToScreen(Vector3 p, ScreenSize screen) const {
    const float ppu = PixelsPerUnit(screen);
    const Vector2 c = center();
    return {static_cast<float>(screen.width) * 0.5f + (p.x - c.x) * ppu,
            static_cast<float>(screen.height) * 0.5f - (p.y - c.y) * ppu};
}

Vector3 Camera::ScreenToWorld(Vector2 px) const {
    return ScreenToWorld(px, world().screen());
}

Vector2 Camera::WorldToScreen(Vector3 p) const {
    return WorldToScreen(p, world().screen());
}

}  // namespace engine
