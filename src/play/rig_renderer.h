#pragma once
// The drawing side of a rig (a bird, a bough visual, a completion effect): the
// rig it shows, the sorting order of all its part sprites, and the name of
// the skeletal animation it plays. The parts are SpriteRenderers on the
// objects below; within one order they draw in the order they were created,
// so the authoring creates them back to front.

#include <functional>
#include <string>

#include "engine/component.h"

namespace play {

class RigRenderer : public engine::Component {
public:
    // Rig name in the art manifest ("bird/3", "bough/natural", "bough/burst").
    std::string dataset;
    // The skeletal animation shown ("finish 1" on a completion effect; empty: none).
    std::string animationName;
    // Rebuilds the part objects from `dataset` (set by the scene authoring).
    std::function<void(RigRenderer&)> rebuild;

    int sortingOrder() const { return sortingOrder_; }
    // Applies to every part sprite below, including parts added since.
    void SetSortingOrder(int order);

    // Picks up a changed `dataset` at once: rebuilds the parts in this frame
    // and gives them the current sorting order.
    void ReloadDataAsset();

private:
    int sortingOrder_ = 0;
};

}  // namespace play
