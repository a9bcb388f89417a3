#include "app/control_names.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/control_list.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_rect.h"
#include "engine/world.h"
#include "play/load_level.h"

namespace app {
namespace {

std::vector<std::string> FixedNames() {
    std::vector<std::string> names(kPlainControls.begin(), kPlainControls.end());
    for (int s = 1; s <= kStars; ++s) names.push_back("star " + std::to_string(s));
    for (int l = 1; l <= kLessons; ++l) names.push_back("lesson " + std::to_string(l));
    for (std::string& sw : SwitchControls()) names.push_back(std::move(sw));
    return names;
}

const std::vector<std::string> kFixedNames = FixedNames();

// "buy_1_3" -> "buy 1 3": the shop's rows are as many as the scene authored.
std::optional<std::string> ShopControl(const std::string& objectName) {
    // For "buy_1_3", rest is "1_3" and sep is 1, giving type "1" and id "3". "buy_1" has no second
    // underscore, and "buy_1_3_4" leaves the id "3_4", which is not all digits, so both are
    // refused.
    for (const std::string verb : {"buy", "select"}) {
        const std::string prefix = verb + "_";
        if (objectName.rfind(prefix, 0) != 0) continue;
        const std::string rest = objectName.substr(prefix.size());
        const std::size_t sep = rest.find('_');
        if (sep == std::string::npos || sep == 0 || sep + 1 >= rest.size()) return std::nullopt;
        const std::string type = rest.substr(0, sep);
        const std::string id = rest.substr(sep + 1);
        auto digits = [](const std::string& t) {
            return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (!digits(type) || !digits(id)) return std::nullopt;
        return verb + " " + type + " " + id;
    }
    return std::nullopt;
}

engine::GameObject* LevelFlowButton(const std::string& name) {
    const play::LoadLevel* flow = play::LoadLevel::instance;
    if (flow == nullptr) return nullptr;
    if (name == "undo") return flow->undoButton.button;
    if (name == "hint") return flow->hintButton.button;
    if (name == "addbough") return flow->addBoughButton.button;
    if (name == "reload") return flow->reloadButton.button;
    if (name == "goldbar") return flow->goldBar;
    if (name == "next") return flow->victory.next;
    return nullptr;
}

}  // namespace

std::vector<std::string> ControlNames(engine::World& world) {
    std::vector<std::string> names = kFixedNames;
    std::vector<engine::UIRect*> elements;
    world.FindObjectsOfType(elements, true);
    // A set drops repeats and sorts as text, so "buy 0 10" comes before "buy 0 2".
    std::set<std::string> shop;
    for (const engine::UIRect* e : elements) {
        if (auto control = ShopControl(e->gameObject().name())) shop.insert(*control);
    }
    names.insert(names.end(), shop.begin(), shop.end());
    return names;
}

std::string AuthoredName(const std::string& controlName) {
    std::string out = controlName;
    // A star's number follows with no separator; in other names spaces become underscores and
    // hyphens stay, so "close-ad" is unchanged.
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
    // A hidden control is not interactable, and neither is an object without a Button.
    s.interactable = s.shown && button != nullptr && button->IsInteractable();
    // A UI element has its own screen rectangle; another object is placed through the main camera,
    // and without a camera center stays empty. A hidden object can have a centre too.
    if (const auto* rect = object->GetComponent<engine::UIRect>()) {
        s.center = rect->ScreenRect().center();
    } else if (const engine::Camera* camera = world.mainCamera()) {
        s.center = camera->WorldToScreen(object->transform().position());
    }
    return s;
}

}  // namespace app
