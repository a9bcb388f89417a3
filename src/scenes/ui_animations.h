#pragma once
// The small animation state machines of the playing screen's UI: the wallet's
// "show_gold_bar" / "hide_gold_bar", the coin burst's "spawncoin", and the
// closing states of the panels.

#include <string>

#include "engine/anim/animator_controller.h"

namespace scenes {

engine::ControllerPtr GoldBarController();
engine::ControllerPtr SpawnCoinController();
// A rating star: "Hide" (dimmed, the default), "Star0" (lit) and "Star1"
// (lit with a pop, then held lit); the lit picture is the child `litPart`.
engine::ControllerPtr StarController(const std::string& litPart);
// An "open" default state that pops the panel in, and the closing state `closeState`.
engine::ControllerPtr PanelController(const std::string& closeState);

}  // namespace scenes
