// LoadLevel: the tutorial hand of the first levels.

#include <algorithm>
#include <optional>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/in_view.h"
#include "play/load_level.h"
#include "play/view_calls.h"

namespace play {

// The hand template draws one picture, on an object of its own under the
// hand's origin (the fingertip).
engine::SpriteRenderer* LoadLevel::HandPicture(const engine::GameObject* handObject) {
    return handObject != nullptr ? handObject->GetComponentInChildren<engine::SpriteRenderer>(true)
                                 : nullptr;
}

void LoadLevel::DestroyHand() {
    if (hand) world().Destroy(hand.Get());
    hand.Reset();
}

// Where the hand's fingertip goes to point at a bough: just under its branch,
// or, when the bough below it in its column is in play (its birds would sit
// under the hand), just over the birds of the bough it means, pointing down.
LoadLevel::HandAim LoadLevel::AimAtBough(const engine::Transform& bough) const {
    const auto* controller = bough.gameObject().GetComponent<BoughController>();
    const bool belowInPlay = controller != nullptr && controller->boughID + 2 < numBough;
    if (!belowInPlay) return {bough.position() + engine::Vector3(0.0f, -kHandBelow, 0.0f), false};
    return {bough.position() + engine::Vector3(0.0f, kHandAbove, 0.0f), true};
}

// The picture points up from the fingertip at the hand's origin; pointing down
// it is flipped and shifted so the fingertip stays at the origin.
void LoadLevel::SetHandPointsDown(engine::GameObject* handObject, bool down) {
    engine::SpriteRenderer* sprite = HandPicture(handObject);
    if (sprite == nullptr || sprite->flipY == down) return;
    sprite->flipY = down;
    engine::Transform& picture = sprite->transform();
    engine::Vector3 at = picture.localPosition();
    at.y = -at.y;
    picture.SetLocalPosition(at);
}

void LoadLevel::PlaceLevelOneHand() {
    if (!handPrefab || boughLeft.empty() || boughLeft[0] == nullptr) return;
    engine::Transform& bough = boughLeft[0]->transform();
    engine::GameObject* created = world().Instantiate(handPrefab, &bough);
    if (created == nullptr) return;
    hand = created;
    PointHandAt(bough);
    if (created->transform().position().x < 0.0f) {
        if (engine::SpriteRenderer* picture = HandPicture(created))
            picture->flipX = !picture->flipX;
    }
}

void LoadLevel::PointHandAt(engine::Transform& bough) {
    if (!hand) return;
    const HandAim aim = AimAtBough(bough);
    hand->transform().SetParent(&bough, true);
    hand->transform().SetPosition(aim.fingertip);
    SetHandPointsDown(hand.Get(), aim.fromAbove);
}

void LoadLevel::GlideHandWhenLanded(engine::Transform* bough) {
    StartCoroutine(GlideAfterLanding(bough));
}

engine::Routine LoadLevel::GlideAfterLanding(engine::Transform* bough) {
    engine::Handle<engine::GameObject> target = bough != nullptr ? &bough->gameObject() : nullptr;
    // Landed: no bird in the air and no bough still waiting for one.
    const auto inFlight = [] {
        const auto& awaiting = BoughController::currentDesBough;
        return BirdController::numBirdFlying != 0 || (awaiting && !awaiting->empty());
    };
    do {
        co_await engine::Wait::NextFrame();
    } while (inFlight());
    if (target && hand) HandPositon(&target->transform(), target->transform().position());
}

bool LoadLevel::HandUnder(const engine::GameObject* parent) const {
    return hand && parent != nullptr && hand->transform().parent() == &parent->transform();
}

engine::Vector3 LoadLevel::HandShiftIntoView(engine::Vector3 at) const {
    const engine::SpriteRenderer* picture = HandPicture(hand.Get());
    const std::optional<WorldBox> drawn =
        picture != nullptr ? DrawnBox(picture->gameObject()) : std::optional<WorldBox>();
    const std::optional<WorldBox> seen = CameraView(world());
    if (!drawn || !seen) return {};
    const engine::Vector2 move = (at - hand->transform().position()).xy();
    const engine::Vector2 shift = ShiftInto({drawn->min + move, drawn->max + move}, *seen);
    return {shift.x, shift.y, 0.0f};
}

bool LoadLevel::HandFitsAt(engine::Vector3 at) const {
    const engine::Vector3 shift = HandShiftIntoView(at);
    return shift.x == 0.0f && shift.y == 0.0f;
}

void LoadLevel::InitHand() {
    DestroyHand();
    const BoosterLesson* lesson = BoosterLessonOn(currentLevel);
    if (lesson == nullptr || ButtonFor(lesson->booster) == nullptr || !handPrefab) return;
    PlaceHand({lesson->booster, kHandOffset, true, kHandAngle});
}

void LoadLevel::HandPositon(engine::Transform* parent, engine::Vector3 position) {
    StartCoroutine(MoveHand(parent, position));
}

engine::Routine LoadLevel::MoveHand(engine::Transform* parent, engine::Vector3 /*position*/) {
    engine::Handle<engine::GameObject> moving = hand;
    if (!moving || parent == nullptr) co_return;
    const engine::Vector3 start = moving->transform().position();
    engine::Vector3 target = parent->position() + engine::Vector3(0.0f, -kHandOffset, 0.0f);
    if (parent->gameObject().GetComponent<BoughController>() != nullptr) {
        const HandAim aim = AimAtBough(*parent);
        target = aim.fingertip;
        SetHandPointsDown(moving.Get(), aim.fromAbove);
    } else if (!HandFitsAt(target)) {
        // Under a button of the bottom row it would be off the screen: over
        // it, pointing down, as the booster lessons place it.
        target = parent->position() + engine::Vector3(0.0f, kHandOffset, 0.0f);
        if (engine::SpriteRenderer* picture = HandPicture(moving.Get())) picture->flipY = true;
    }
    target += HandShiftIntoView(target);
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
