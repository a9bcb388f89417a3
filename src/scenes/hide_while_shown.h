#pragma once
// Hides other objects while its own is shown, and shows them again after:
// the no-internet panel, called up from the settings panel, takes that
// panel's card off the screen rather than stacking a second ribbon and cross
// over it (the card's opening pop plays again when it comes back).

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace scenes {

class HideWhileShown : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> covered;

protected:
    void OnEnable() override {
        hidden.clear();
        for (const auto& handle : covered) {
            engine::GameObject* object = handle.Get();
            if (object == nullptr || !object->activeSelf()) continue;
            object->SetActive(false);
            hidden.push_back(handle);
        }
    }
    void OnDisable() override {
        for (const auto& handle : hidden) {
            if (engine::GameObject* object = handle.Get()) object->SetActive(true);
        }
        hidden.clear();
    }

private:
    std::vector<engine::Handle<engine::GameObject>> hidden;
};

}  // namespace scenes
