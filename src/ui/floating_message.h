#pragma once
// A short message that rises and fades out over its life (the "No More Move!"
// warning, the shop's "Not Enough Coin!"). It sits on the root of a message
// template; whoever places a copy destroys it when its time is up.

#include "engine/component.h"

namespace ui {

class FloatingMessage : public engine::Component {
public:
    float riseSpeed = 120.0f;  // reference pixels per second
    float holdTime = 0.6f;     // seconds fully visible before the fade
    float fadeTime = 0.9f;

protected:
    void Update() override;

private:
    float age = 0.0f;
};

}  // namespace ui
