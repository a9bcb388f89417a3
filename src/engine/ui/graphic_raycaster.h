#pragma once
// The input receiver of a canvas: while it is enabled, the canvas's elements can
// be tapped (and block taps to what lies below); disabled, the canvas lets every
// tap through and none of its buttons hears one.

#include "engine/component.h"

namespace engine {

class GraphicRaycaster : public Component {};

}  // namespace engine
