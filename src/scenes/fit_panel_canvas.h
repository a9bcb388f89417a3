#pragma once
// A panel authored for 9:16 on a squatter screen (down to 2:3): its canvas
// then matches the screen's height instead of its width, so the whole panel
// stays on screen. Its scale is then the smaller of the two fits.

#include "engine/component.h"
#include "engine/render_backend.h"

namespace engine {
class Canvas;
}

namespace scenes {

class FitPanelCanvas : public engine::Component {
public:
    engine::Canvas* canvas = nullptr;

    // Screen pixels per reference pixel of such a panel.
    static float Scale(engine::ScreenSize screen);

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

}  // namespace scenes
