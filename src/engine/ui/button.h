#pragma once
// A tappable control. Shown means its object is active; it reacts only while
// interactable (its flag, the component enabled, and every CanvasGroup above
// allowing it). Pressed, it draws slightly smaller; non-interactable, its own
// graphic is drawn with disabledTint. Badges, markers and a tutorial hand are
// plain children of the button object.
//
// A click is a press that goes down on the button and comes up over it; both may
// come in the same frame (see EventSystem).

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace engine {

class Button : public Component {
public:
    static constexpr std::uint32_t kKind = kind::kButton;  // found without dynamic_cast
    using KindOwner = Button;
    std::uint32_t kinds() const override { return kKind; }

    bool interactable = true;
    float pressedScale = 0.94f;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick.clear(); }

    bool IsShown() const;
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // Runs the listeners, as a completed tap does. Game code should rarely need it:
    // tapping the button's centre also respects popups and input receivers.
    void Click();

private:
    friend class EventSystem;
    bool pressed_ = false;
};

}  // namespace engine
