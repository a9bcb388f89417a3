/*
 * Keeps the value inside 0 to 1 and copies it into the fill image when there is one.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetValue(float value) {
    value_ = mathf::Clamp01(value);
    if (Image* fill = fillImage.Get()) fill->fillAmount = value_;
}

}  // namespace engine
