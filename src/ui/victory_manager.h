#pragma once
// A minimal victory screen: it shows the saved level and its next press saves
// the level after it and loads the playing scene afresh. It advances the level
// itself, so it must never sit on a panel the level flow's victory sequence
// also advances (the playing scene's victory panel is not one).

#include "engine/component.h"

namespace engine {
class PreferenceStore;
class Text;
}  // namespace engine

namespace ui {

class VictoryManager : public engine::Component {
public:
    engine::Text* level = nullptr;
    int currentLevel = 1;
    engine::PreferenceStore* prefs = nullptr;  // not owned

    void OnClickButtonNext();

protected:
    void Start() override;
};

}  // namespace ui
