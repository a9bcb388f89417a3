#pragma once
// The objects inside the screens' buttons and panels that the screens
// controller works on, held by name; the scene builder fills them. A part
// the scene does not have stays null and is skipped.

namespace engine {
class GameObject;
}

namespace ui {

struct ScreenParts {
    // On the settings button until its first press.
    engine::GameObject* settingAttention = nullptr;
    // The cards the panels' opening and closing animations play on.
    engine::GameObject* settingCard = nullptr;
    engine::GameObject* rateCard = nullptr;
    engine::GameObject* victoryCard = nullptr;
    engine::GameObject* shopCard = nullptr;
    engine::GameObject* howtoCard = nullptr;
    // The rating popup's rate button: not interactable until a star is chosen.
    engine::GameObject* rateNow = nullptr;
};

}  // namespace ui
