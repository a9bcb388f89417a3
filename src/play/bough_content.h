#pragma once
// One bough skin: what InitBoughType puts on every bough visual.

#include <string>

#include "play/material_override.h"

namespace play {

struct BoughContent {
    std::string dataset;   // rig name of the skin in the art manifest
    std::string animator;  // animation controller: "animation" state and "rung" trigger
    MaterialSubstitution overrideMaterial;  // the skin's highlight
};

}  // namespace play
