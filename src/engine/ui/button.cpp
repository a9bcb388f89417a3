#include "engine/ui/button.h"

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Button::IsShown() const {
    return gameObject().activeInHierarchy() && !gameObject().isPendingDestroy();
}

bool Button::IsInteractable() const {
    if (!interactable || !enabled() || !IsShown()) return false;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (g != nullptr && g->enabled() && !g->interactable) return false;
    }
    return true;
}

void Button::Click() {
    // A listener may add or remove listeners: walk by index against the live size.
    for (std::size_t i = 0; i < onClick.size(); ++i) {
        std::function<void()> listener = onClick[i];
        if (listener) listener();
    }
}

}  // namespace engine
