#include "play/rig_renderer.h"

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"

namespace play {
namespace {

// Every part sprite at and below `object`, hidden ones too; birds landing set
// this several at a time, so it walks in place rather than collecting.
void SetOrderBelow(engine::GameObject& object, int order) {
    if (object.kindBits() & engine::kind::kSpriteRenderer) {
        for (const auto& c : object.components()) {
            if (c->kindBits() & engine::kind::kSpriteRenderer) {
                static_cast<engine::SpriteRenderer*>(c.get())->sortingOrder = order;
            }
        }
    }
    const engine::Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) SetOrderBelow(t.GetChild(i)->gameObject(), order);
}

}  // namespace

void RigRenderer::SetSortingOrder(int order) {
    sortingOrder_ = order;
    SetOrderBelow(gameObject(), order);
}

void RigRenderer::ReloadDataAsset() {
    if (rebuild) rebuild(*this);
    SetSortingOrder(sortingOrder_);
}

}  // namespace play
