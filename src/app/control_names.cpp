#include "app/control_names.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "play/load_level.h"

namespace app {
namespace {

// Shop rows are listed up to this id in the dump; a press may name any id.
constexpr int kShopIdsListed = 10;

std::vector<std::string> MakeNames() {
    std::vector<std::string> names = {
        "undo",    "hint",       "addbough",      "reload",        "setting",
        "shop",    "goldbar",    "next",          "doublecoin",    "gift",
        "ratenow", "close-rate", "close-setting", "close-victory", "close-nointernet",
        "privacy", "hideui",     "shop-darktheme"};
    for (int s = 1; s <= 5; ++s) names.push_back("star " + std::to_string(s));
    for (const char* sw : {"music", "sfx", "vibrate", "darktheme"})
        names.push_back(std::string("switch ") + sw);
    for (const char* verb : {"buy", "select"}) {
        for (int type = 0; type <= 1; ++type) {
            for (int id = 0; id < kShopIdsListed; ++id)
                names.push_back(std::string(verb) + " " + std::to_string(type) + " " +
                                std::to_string(id));
        }
    }
    return names;
}

engine::GameObject* LevelFlowButton(const std::string& name) {
    const play::LoadLevel* flow = play::LoadLevel::instance;
    if (flow == nullptr) return nullptr;
    if (name == "undo") return flow->undoButton;
    if (name == "hint") return flow->hintButton;
    if (name == "addbough") return flow->addBoughButton;
    if (name == "reload") return flow->reloadButton;
    if (name == "goldbar") return flow->goldBar;
    if (name == "next") return flow->nextLevel;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& ControlNames() {
    static const std::vector<std::string> names = MakeNames();
    return names;
}

std::string AuthoredName(const std::string& controlName) {
    std::string out = controlName;
    if (out.rfind("star ", 0) == 0) return "star" + out.substr(5);
    for (char& c : out) {
        if (c == ' ') c = '_';
    }
    return out;
}

engine::GameObject* FindControlObject(engine::World& world, const std::string& controlName) {
    if (engine::GameObject* own = LevelFlowButton(controlName)) return own;
    return engine::FindControl(world, AuthoredName(controlName)).object;
}

ControlState DescribeControl(engine::World& world, engine::GameObject* object) {
    ControlState s;
    s.object = object;
    if (object == nullptr) return s;
    s.shown = object->activeInHierarchy();
    const auto* button = object->GetComponent<engine::Button>();
    s.interactable = s.shown && button != nullptr && button->IsInteractable();
    if (const auto* rect = object->GetComponent<engine::UIRect>()) {
        s.center = rect->ScreenRect().center();
    } else if (const engine::Camera* camera = world.mainCamera()) {
        s.center = camera->WorldToScreen(object->transform().position());
    }
    return s;
}

}  // namespace app
