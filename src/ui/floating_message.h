#pragma once
// A short message that rises and fades out over its life (the "No More Move!"
// warning, the shop's "Not Enough Coin!"). It sits on the root of a message
// template; whoever places a copy destroys it when its time is up.

#include "engine/component.h"

namespace ui {

class FloatingMessage : public engine::Component {
public:
    FloatingMessage() { ++live; }
    ~FloatingMessage() override { --live; }
    FloatingMessage(const FloatingMessage&) = delete;
    FloatingMessage& operator=(const FloatingMessage&) = delete;

    // How many exist: a watcher with none to find need not search the world.
    static int Live() { return live; }

    float riseSpeed = 120.0f;  // reference pixels per second
    float holdTime = 0.6f;     // seconds fully visible before the fade
    float fadeTime = 0.9f;

protected:
    void Update() override;

private:
    static inline int live = 0;
    float age = 0.0f;
};

}  // namespace ui
