#pragma once
// Fades an element out while a panel covers part of it, and back when it
// goes: the level label under the shop's or a popup's ribbon is hidden rather
// than left half showing. A panel covers it when its card or one of the
// card's own parts (the ribbon, the cross) overlaps it on screen; the panel's
// full-screen backdrop does not count.

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"

namespace engine {
class CanvasGroup;
}

namespace scenes {

class HideWhenCovered : public engine::Component {
public:
    struct Panel {
        engine::Handle<engine::GameObject> root;  // shown while the panel is up
        engine::Handle<engine::GameObject> card;
    };
    std::vector<Panel> panels;
    engine::CanvasGroup* group = nullptr;  // on this element: what is faded

protected:
    void Update() override;

private:
    bool Covered() const;
};

}  // namespace scenes
