#include "scenes/fit_panel_canvas.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "scenes/layout.h"

namespace scenes {
namespace {

bool Squat(engine::ScreenSize screen) {
    const float tall = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    return tall < layout::kUiReference.y / layout::kUiReference.x;
}

}  // namespace

float FitPanelCanvas::Scale(engine::ScreenSize screen) {
    if (screen.width <= 0 || screen.height <= 0) return 1.0f;
    return std::min(static_cast<float>(screen.width) / layout::kUiReference.x,
                    static_cast<float>(screen.height) / layout::kUiReference.y);
}

void FitPanelCanvas::Fit() {
    const engine::ScreenSize screen = world().screen();
    if (canvas == nullptr || screen.width <= 0) return;
    canvas->scaler.matchWidthOrHeight = Squat(screen) ? 1.0f : 0.0f;
}

}  // namespace scenes
