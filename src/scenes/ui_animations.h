#pragma once
// The small animation state machines of the playing screen's UI: the wallet's
// "show_gold_bar" / "hide_gold_bar", the coin burst's "spawncoin", and the
// closing states of the panels.

#include <string>

#include "engine/anim/animator_controller.h"

namespace scenes {

engine::ControllerPtr GoldBarController();
engine::ControllerPtr SpawnCoinController();
// An "open" default state that pops the panel in, and the closing state `closeState`.
engine::ControllerPtr PanelController(const std::string& closeState);

}  // namespace scenes
