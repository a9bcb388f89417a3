#pragma once
// The "How to play" page's own behaviour: each time it opens it shows the way
// back to the player's level while a lesson plays again ("BACK TO LEVEL n",
// the card grown at its bottom edge to hold it), and hides it otherwise.

#include "engine/component.h"

namespace engine {
class GameObject;
class Text;
class UIRect;
}  // namespace engine

namespace play {
class LoadLevel;
}

namespace ui {

class HowToPage : public engine::Component {
public:
    play::LoadLevel* level = nullptr;
    engine::UIRect* card = nullptr;
    engine::GameObject* back = nullptr;
    engine::Text* backText = nullptr;
    float cardTop = 0.0f;  // the card's top edge from its parent's centre, reference pixels
    float shortHeight = 0.0f;
    float tallHeight = 0.0f;

protected:
    void OnEnable() override;
};

}  // namespace ui
