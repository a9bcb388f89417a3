#include "services/scale_ui.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace services {

float ScaleUI::MatchFor(float screenWidth, float screenHeight, float baseWidth, float baseHeight) {
    const float wr = screenWidth / baseWidth;
    const float hr = screenHeight / baseHeight;
    if ((wr == 1.0f && hr > 1.0f) || (wr < 1.0f && hr >= 1.0f)) return 0.0f;
    if ((wr > 1.0f && hr == 1.0f) || (wr >= 1.0f && hr < 1.0f)) return 1.0f;
    return wr > hr ? 1.0f : 0.0f;
}

void ScaleUI::Awake() {
    const engine::ScreenSize screen = world().screen();
    ratio = MatchFor(static_cast<float>(screen.width), static_cast<float>(screen.height), baseWidth,
                     baseHeight);
    if (scaler != nullptr) scaler->scaler.matchWidthOrHeight = ratio;
}

}  // namespace services
