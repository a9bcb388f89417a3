#pragma once
// How a canvas scales to the screen: match the reference width (0) or height
// (1), chosen from the screen against a landscape reference of 2160 x 1080.
//
// On the desktop the window letterboxes the game to its own portrait shape
// and every canvas of the scenes matches width (CanvasScaler match 0). For
// any portrait screen the rule below gives 0 as well (the width ratio is
// always the smaller), so the scenes use the letterbox and match 0 directly;
// ScaleUI is kept for a canvas that wants the rule itself, and its table is
// tested.

#include "engine/component.h"

namespace engine {
class Canvas;
}

namespace services {

class ScaleUI : public engine::Component {
public:
    float baseWidth = 2160.0f;
    float baseHeight = 1080.0f;
    float ratio = 0.0f;
    engine::Canvas* scaler = nullptr;  // the canvas whose match it sets

    static float MatchFor(float screenWidth, float screenHeight, float baseWidth, float baseHeight);

protected:
    void Awake() override;
};

}  // namespace services
