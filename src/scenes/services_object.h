#pragma once
// The process-wide services object both scenes author: the first one built
// survives scene changes, a later copy removes itself as it wakes.

#include "engine/world.h"
#include "scenes/game_content.h"

namespace scenes {

engine::GameObject* BuildServicesObject(engine::World& world, const GameContent& content);

}  // namespace scenes
