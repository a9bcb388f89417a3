#pragma once
// A short message that shows in full for its hold time, then fades out (the
// "No More Move!" warning, the shop's "Not Enough Coin!"), rising as it goes
// if given a speed. It sits on a message template's box; whoever places a
// copy sets its times and destroys it when they are up.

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
    float holdTime = 1.5f;     // seconds fully visible before the fade
    float fadeTime = 0.4f;

protected:
    void Update() override;

private:
    static inline int live = 0;
    float age = 0.0f;
};

}  // namespace ui
