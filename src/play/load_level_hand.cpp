// LoadLevel: the tutorial hand of the first levels.

#include <algorithm>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "play/load_level.h"
#include "play/view_calls.h"

namespace play {

namespace {

engine::SpriteRenderer* Picture(engine::GameObject* hand) {
    engine::GameObject* first = view::Child(hand, 0);
    return first != nullptr ? first->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void LoadLevel::DestroyHand() {
    if (hand) world().Destroy(hand.Get());
    hand.Reset();
}

void LoadLevel::PlaceLevelOneHand() {
    if (!handPrefab || boughLeft.empty() || boughLeft[0] == nullptr) return;
    engine::Transform& bough = boughLeft[0]->transform();
    engine::GameObject* created = world().Instantiate(handPrefab, &bough);
    if (created == nullptr) return;
    hand = created;
    created->transform().SetPosition(bough.position() + engine::Vector3(0.0f, -kHandOffset, 0.0f));
    if (created->transform().position().x < 0.0f) {
        if (engine::SpriteRenderer* picture = Picture(created)) picture->flipX = !picture->flipX;
    }
}

void LoadLevel::InitHand() {
    DestroyHand();
    engine::GameObject* button = nullptr;
    if (currentLevel == 3) button = undoButton;
    if (currentLevel == 4) button = addBoughButton;
    if (currentLevel == 5) button = hintButton;
    if (button == nullptr || !handPrefab) return;
    PlaceHand({currentLevel == 3   ? model::BoosterButton::undo
               : currentLevel == 4 ? model::BoosterButton::addBough
                                   : model::BoosterButton::hint,
               kHandOffset, true, kHandAngle});
}

void LoadLevel::HandPositon(engine::Transform* parent, engine::Vector3 position) {
    StartCoroutine(MoveHand(parent, position));
}

engine::Routine LoadLevel::MoveHand(engine::Transform* parent, engine::Vector3 /*position*/) {
    engine::Handle<engine::GameObject> moving = hand;
    if (!moving || parent == nullptr) co_return;
    const engine::Vector3 start = moving->transform().position();
    const engine::Vector3 target = parent->position() + engine::Vector3(0.0f, -kHandOffset, 0.0f);
    moving->transform().SetParent(parent, true);
    float elapsed = 0.0f;
    while (elapsed < kHandGlide) {
        const float t = std::clamp(elapsed / kHandGlide, 0.0f, 1.0f);
        moving->transform().SetPosition(start + (target - start) * t);
        elapsed += world().time().deltaTime();
        co_await engine::Wait::NextFrame();
        if (!moving) co_return;  // a board build replaced the hand
    }
}

}  // namespace play
