#pragma once
// A booster button of the playing screen and the objects on it that show its
// state, held by name; the scene builder fills them. Undo and hint have a
// count badge (with its count text) and a watch-ad marker shown once the
// count is spent; the extra bough has only its marker; the restart button
// has neither. A part the button does not have stays null, and every view
// call skips a null object.

namespace engine {
class GameObject;
}

namespace play {

struct BoosterParts {
    engine::GameObject* button = nullptr;
    engine::GameObject* badge = nullptr;
    engine::GameObject* countText = nullptr;  // the badge's count
    engine::GameObject* adMarker = nullptr;
};

}  // namespace play
