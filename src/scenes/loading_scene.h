#pragma once
// The loading scene "Loading" (build order 0): background by theme, logo, a
// bird crossing the screen, and the progress bar; its controller switches to
// "GamePlay" when the bar is full.

#include "engine/world.h"
#include "scenes/game_content.h"

namespace scenes {

inline constexpr const char* kLoadingScene = "Loading";

void BuildLoadingScene(engine::World& world, const GameContent& content);

}  // namespace scenes
