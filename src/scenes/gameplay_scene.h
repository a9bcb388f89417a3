#pragma once
// The playing scene "GamePlay", built in code: camera, background, the twelve
// bough slots, "out_screen", the HUD (boosters, settings, shop, level label,
// wallet), the victory and rating panels, message templates, confetti, the
// controllers and their wiring. The pieces are in gameplay_*.cpp.

#include "engine/world.h"
#include "scenes/game_content.h"

namespace scenes {

inline constexpr const char* kGamePlayScene = "GamePlay";

void BuildGamePlayScene(engine::World& world, const GameContent& content);

}  // namespace scenes
