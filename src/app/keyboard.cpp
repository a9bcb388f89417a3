#include "app/keyboard.h"

#include <SDL.h>

#include <algorithm>

#include "app/control_names.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "ui/ui_manager.h"

namespace app {
namespace {

// The highest sorting order of the canvases a control is drawn in: the popup
// drawn over the others is the one a player sees on top.
int DrawOrder(const engine::GameObject& object) {
    int order = -1'000'000;
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) {
            order = std::max(order, canvas->sortingOrder);
        }
    }
    return order;
}

// The close control of the popup on top, if any popup is open.
std::optional<std::string> TopPopupClose(engine::World& world) {
    std::optional<std::string> top;
    int topOrder = 0;
    for (const std::string& name : ControlNames(world)) {
        if (name.rfind("close-", 0) != 0) continue;
        const ControlState s = DescribeControl(world, FindControlObject(world, name));
        if (!s.interactable) continue;
        const int order = DrawOrder(*s.object);
        if (!top || order >= topOrder) {
            top = name;
            topOrder = order;
        }
    }
    return top;
}

bool PopupOpen() {
    return ui::UIManager::instance != nullptr && ui::UIManager::instance->PopupShowing();
}

}  // namespace

std::optional<std::string> ControlForKey(engine::World& world, const std::string& key) {
    if (key == "ctrl+z" || key == "u") return "undo";
    if (key == "h") return "hint";
    if (key == "b") return "addbough";
    if (key == "r") return "reload";
    if (key == "enter" || key == "space") return "next";
    if (key == "m") return "switch music";
    if (key == "escape") {
        if (auto close = TopPopupClose(world)) return close;
        // A popup with no close control of its own (the victory panel) stays.
        if (PopupOpen()) return std::nullopt;
        return "setting";
    }
    return std::nullopt;
}

std::optional<std::string> KeyNameOf(int keycode, unsigned modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool other = (modifiers & (KMOD_ALT | KMOD_GUI)) != 0;
    if (other) return std::nullopt;  // the desktop's own shortcuts
    if (keycode == SDLK_z) return ctrl ? std::optional<std::string>("ctrl+z") : std::nullopt;
    if (keycode == SDLK_F11) return "f11";
    if (ctrl) return std::nullopt;
    switch (keycode) {
        case SDLK_u:
            return "u";
        case SDLK_h:
            return "h";
        case SDLK_b:
            return "b";
        case SDLK_r:
            return "r";
        case SDLK_m:
            return "m";
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "enter";
        case SDLK_SPACE:
            return "space";
        default:
            return std::nullopt;
    }
}

}  // namespace app
