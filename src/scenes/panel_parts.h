#pragma once
// The parts every popup of the playing scene is made of: a camera canvas with a
// backdrop that stops taps to the board, its card (which the panel's
// animations play on), wide labelled buttons and the round close button.

#include <string>

#include "engine/math_types.h"
#include "engine/world.h"
#include "scenes/game_content.h"
#include "scenes/gameplay_parts.h"

namespace scenes {

// Which object the popup's opening and closing animations play on.
enum class Animated { card, panel };

struct PopupParts {
    engine::GameObject* popup = nullptr;  // the root canvas, hidden by its owner
    engine::GameObject* card = nullptr;
};

PopupParts Popup(engine::World& world, const GamePlayObjects& objects, const GameContent& content,
                 const std::string& name, const std::string& closeState,
                 Animated animated = Animated::card);
engine::GameObject* WideButton(engine::World& world, const GameContent& content,
                               engine::Transform& parent, const std::string& name, const char* role,
                               engine::Vector2 position, const std::string& text,
                               engine::Vector2 textPosition = {});
engine::GameObject* CloseButton(engine::World& world, const GameContent& content,
                                engine::Transform& card, const std::string& name);
// The ribbon across the card's top with the panel's title on it.
engine::GameObject* TitleRibbon(engine::World& world, const GameContent& content,
                                engine::Transform& card, const std::string& title);

}  // namespace scenes
