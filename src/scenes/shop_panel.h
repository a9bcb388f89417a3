#pragma once
// The shop panel of the playing scene: the daily gift strip (box, gift button
// with its roll, dots, cooldown clock), the shop's dark-theme switch, the two
// tabs and their lists of cards (bough skins, then themes by scenery, light
// above dark), one ShopItem per row of the scene settings, and the
// ShopManager that runs them. It starts hidden; the shop button and the gold
// bar open it.

#include "engine/world.h"
#include "scenes/game_content.h"
#include "scenes/gameplay_parts.h"

namespace play {
class RewardedVideos;
}

namespace ui {
class UIManager;
}

namespace scenes {

// The panel's root, with the ShopManager on it.
engine::GameObject* BuildShopPanel(engine::World& world, const GameContent& content,
                                   const GamePlayObjects& objects, ui::UIManager& screens,
                                   play::RewardedVideos* ads);

}  // namespace scenes
