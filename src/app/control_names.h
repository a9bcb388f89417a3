#pragma once
// The controls a script can press, by the names the script and the state dump
// use, and the scene objects they stand for. The booster, reload, wallet and
// next-level buttons are the level flow's own fields; every other control is
// the UI element of the authored name given here.

#include <optional>
#include <string>
#include <vector>

#include "engine/math_types.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

// Every control name the world may hold, in the order a dump lists them:
// the fixed ones, then the shop's rows as the scene has them.
std::vector<std::string> ControlNames(engine::World& world);

// The authored object name of a control ("star 3" -> "star3",
// "switch music" -> "switch_music", "buy 0 2" -> "buy_0_2").
std::string AuthoredName(const std::string& controlName);

// The control's object in the world, shown or hidden; nullptr when the scene
// has no such control.
engine::GameObject* FindControlObject(engine::World& world, const std::string& controlName);

// What a player sees of a control: whether it is shown, whether a press would
// take, and where its centre is on screen.
struct ControlState {
    engine::GameObject* object = nullptr;
    bool shown = false;
    bool interactable = false;
    std::optional<engine::Vector2> center;  // screen pixels
};
ControlState DescribeControl(engine::World& world, engine::GameObject* object);

}  // namespace app
