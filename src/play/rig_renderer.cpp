#include "play/rig_renderer.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace play {

void RigRenderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    std::vector<engine::SpriteRenderer*> parts;
    gameObject().GetComponentsInChildren(parts, true);
    for (engine::SpriteRenderer* part : parts) part->sortingOrder = order;
}

void RigRenderer::ReloadDataAsset() {
    if (rebuild) rebuild(*this);
    SetSortingOrder(sortingOrder_);
}

}  // namespace play
