#pragma once
// Base of components that draw: in the draw phase the world calls Draw on every
// active, enabled renderer, in the order they were enabled; the draw list's keys
// decide the final order.

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/render_backend.h"

namespace engine {

class Camera;

struct DrawContext {
    DrawList& list;
    const Camera* camera;  // the main camera; nullptr when the scene has none
    ScreenSize screen;
    // The main camera's world-to-screen mapping, worked out once per frame for
    // the hundreds of sprites that need it (the same arithmetic as
    // Camera::WorldToScreen, so the pixels agree exactly).
    float pixelsPerUnit = 1.0f;
    Vector2 cameraCenter;

    Vector2 WorldToScreen(Vector3 p) const {
        return {static_cast<float>(screen.width) * 0.5f + (p.x - cameraCenter.x) * pixelsPerUnit,
                static_cast<float>(screen.height) * 0.5f - (p.y - cameraCenter.y) * pixelsPerUnit};
    }
};

class Renderer : public Component {
public:
    virtual void Draw(DrawContext& context) = 0;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
};

}  // namespace engine
