#pragma once
// One bough skin: what InitBoughType puts on every bough visual.

#include <string>

#include "engine/anim/animator_controller.h"
#include "play/material_override.h"

namespace play {

struct BoughContent {
    std::string dataset;                    // rig name of the skin in the art manifest
    engine::ControllerPtr animator;         // "animation" state and "rung" trigger
    MaterialSubstitution overrideMaterial;  // the skin's highlight
};

}  // namespace play
