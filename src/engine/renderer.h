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
};

class Renderer : public Component {
public:
    virtual void Draw(DrawContext& context) = 0;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
};

}  // namespace engine
