#pragma once
// A value from 0 to 1 shown by a fill image (the loading bar). Display only: the
// player does not drag it.

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/image.h"

namespace engine {

class Slider : public Component {
public:
    Handle<Image> fillImage;

    float value() const { return value_; }
    // Clamped to [0, 1]; the fill image follows at once.
    void SetValue(float value);

protected:
    void Awake() override { SetValue(value_); }

private:
    float value_ = 0.0f;
};

}  // namespace engine
