#pragma once
// Orthographic camera: it sees orthographicSize world units above and below its
// centre (5 by default, so the screen is 10 units tall) and as much sideways as the
// screen's aspect allows. Screen pixels have y growing downward, the world upward.

#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/render_backend.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();
    // Added to the transform's position (screen shake).
    Vector2 offset;

    // The centre of view in world units (transform position + offset).
    Vector2 center() const;
    float PixelsPerUnit(ScreenSize screen) const;
    // Half the visible width in world units.
    float HalfWidth(ScreenSize screen) const;

    Vector3 ScreenToWorld(Vector2 screenPixels, ScreenSize screen) const;
    Vector2 WorldToScreen(Vector3 worldPoint, ScreenSize screen) const;
    // With the world's current screen size.
    Vector3 ScreenToWorld(Vector2 screenPixels) const;
    Vector2 WorldToScreen(Vector3 worldPoint) const;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
};

}  // namespace engine
