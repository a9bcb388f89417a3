// BirdController: entry, move and exit flights.

#include "play/bird_controller.h"

#include <charconv>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "model/level_core.h"
#include "model/level_refs.h"
#include "play/bough_controller.h"
#include "play/collaborators.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "play/screens_port.h"
#include "play/view_calls.h"

namespace play {

namespace {

constexpr float kSeatDrop = 0.35f;     // a seated bird sits this far below its perch
constexpr float kArrivalLift = 0.25f;  // a move arrives this far above the seat
constexpr float kSettleTime = 0.5f;
constexpr float kTakeOffPause = 0.1f;  // game seconds before a move flight leaves
constexpr float kEntryPause = 0.2f;    // real seconds before an entry flight
constexpr float kExitStagger = 0.1f;   // perches 2 and 4 leave this much later
// An exit flight ends at this x, on the side opposite to where it began.
constexpr float kExitX = 4.0f;

struct EntryStart {
    // Measured from the perch; InitPosition mirrors x for a bough on the left.
    engine::Vector2 offset;
    float extraDuration;
};

// Upper perches start further out and take longer, so a bough fills bottom first.
bool EntryFor(int perch, EntryStart& out) {
    switch (perch) {
        case 1:
            out = {{0.5f, 0.35f}, 0.2f};
            return true;
        case 2:
            out = {{1.0f, 0.75f}, 0.4f};
            return true;
        case 3:
            out = {{1.5f, 1.25f}, 0.6f};
            return true;
        case 4:
            out = {{2.0f, 1.5f}, 0.8f};
            return true;
        default:
            return false;
    }
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return (b - a).Length();
}

// Spares the square root where only nearness to a point is tested.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Gives 0 once the bird hangs under anything but a numbered perch, so it has to be asked before
// the bird is given a new parent.
int PerchOf(const engine::Transform& bird) {
    const engine::Transform* perch = bird.parent();
    return perch != nullptr ? BirdController::PerchNumber(perch->gameObject().name()) : 0;
}

}  // namespace

int BirdController::PerchNumber(std::string_view perchName) {
    constexpr std::string_view prefix = "Slot";
    if (perchName.size() <= prefix.size() || perchName.substr(0, prefix.size()) != prefix) return 0;
    int number = 0;
    const char* first = perchName.data() + prefix.size();
    const char* last = perchName.data() + perchName.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The whole rest of the name must be a number from 1 to 4: "Slot3a" stops short of the end and
    // "Slot12" is out of range, so both give 0.
    if (error != std::errc() || end != last || number < 1 || number > 4) return 0;
    return number;
}

void BirdController::Start() {
    if (engine::GameObject* out = world().Find("out_screen")) {
        parentOutScreenContainer = &out->transform();
    }
    animator = gameObject().GetComponent<engine::Animator>();
    rig = gameObject().GetComponent<RigRenderer>();
    glow = gameObject().GetComponentInChildren<MaterialOverride>(true);
}

float BirdController::Eased(float normalisedTime) const {
    return view::EvaluateClamped(curve, normalisedTime);
}

// A bird's routines may run before its Start, so the animator is also taken late.
void BirdController::SetTrigger(std::string_view name) {
    if (animator == nullptr) animator = gameObject().GetComponent<engine::Animator>();
    if (animator != nullptr) animator->SetTrigger(name);
}

void BirdController::PlayState(std::string_view name) {
    if (animator == nullptr) animator = gameObject().GetComponent<engine::Animator>();
    if (animator != nullptr) animator->Play(name);
}

void BirdController::SetHighlight(bool on) {
    if (glow == nullptr) glow = gameObject().GetComponentInChildren<MaterialOverride>(true);
    if (glow != nullptr) glow->SetEnabled(on);
}

bool BirdController::IsHighlighted() const {
    // A const method cannot store what it finds, so the lookup is repeated until Start or
    // SetHighlight has filled the field.
    auto* g = glow != nullptr ? glow : gameObject().GetComponentInChildren<MaterialOverride>(true);
    return g != nullptr && g->enabled();
}

void BirdController::SetSortingOrder(int order) {
    if (rig == nullptr) rig = gameObject().GetComponent<RigRenderer>();
    if (rig != nullptr) rig->SetSortingOrder(order);
}

int BirdController::SortingOrder() const {
    const auto* r = rig != nullptr ? rig : gameObject().GetComponent<RigRenderer>();
    return r != nullptr ? r->sortingOrder() : 0;
}

void BirdController::SetFlip(bool isFlip) {
    engine::Vector3 scale = transform().localScale();
    // A negative x scale means flipped. The sign changes only when it disagrees with the request,
    // so repeating a call does not turn the bird back.
    if ((isFlip && scale.x > 0.0f) || (!isFlip && scale.x < 0.0f)) {
        transform().SetLocalScale({-scale.x, scale.y, 0.0f});
    }
}

void BirdController::Initializer(engine::Transform* parent, bool isLeft, bool isLastBird) {
    StartCoroutine(InitPosition(parent, isLeft, isLastBird));
}

void BirdController::Move(engine::Transform* tran, bool isLastBird) {
    StartCoroutine(MovePosition(tran, isLastBird));
}

void BirdController::MoveOutScreen(bool isCheckLVComplete) {
    StartCoroutine(MoveOut(isCheckLVComplete));
}

engine::Routine BirdController::InitPosition(engine::Transform* parent, bool isLeft,
                                             bool /*isLastBird*/) {
    SetTrigger("fly");
    const int perch = PerchNumber(parent->gameObject().name());
    EntryStart entry{{0.0f, 0.0f}, 0.0f};
    if (EntryFor(perch, entry)) {
        const float side = isLeft ? -1.0f : 1.0f;
        transform().SetPosition(parent->position() +
                                engine::Vector3(side * entry.offset.x, entry.offset.y, 0.0f));
    }
    co_await engine::Wait::Realtime(kEntryPause);

    const engine::Vector3 target = parent->position() + engine::Vector3(0.0f, -kSeatDrop, 0.0f);
    const engine::Vector3 start = transform().position();
    const float duration = 0.2f + entry.extraDuration;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        transform().SetPosition(start + (target - start) * Eased(elapsed / duration));
        co_await engine::Wait::NextFrame();
        elapsed += world().time().deltaTime();
    }
    if (SquaredDistance(transform().position(), target) >= 1e-10f) transform().SetPosition(target);
    SetSortingOrder(perch + 1);
    // The perch's parent is its bough.
    engine::Transform* bough = parent->parent();
    if (const auto* seat =
            bough != nullptr ? bough->gameObject().GetComponent<BoughController>() : nullptr) {
        view::PlayState(seat->Visual(), "animation");
    }
    SetTrigger("landing");
}

// Runs when the count of flying birds drops to zero, after a move or an exit: it empties the
// shared list of awaited boughs and turns the help buttons back on.
void BirdController::OnFlightEnded() {
    if (BoughController::currentDesBough) BoughController::currentDesBough->clear();
    LoadLevel* level = LoadLevel::instance;
    if (level == nullptr) return;
    if (ScreensPort* screens = level->Screens()) screens->SetHelpButtonState(true);
}

// Flies the bird to a perch in two stages, a glide to a point above the seat and a short settling.
// The model and the new parent change before take-off, while the effects of the landing wait for
// FinishMove. The count raised here is lowered after the settling, so a settling bird still counts
// as flying.
engine::Routine BirdController::MovePosition(engine::Transform* des, bool isLastBird) {
    SetSortingOrder(kFlyingOrder);
    ++numBirdFlying;
    SetTrigger("fly");

    BoughController* desBough = des->parent() != nullptr
                                    ? des->parent()->gameObject().GetComponent<BoughController>()
                                    : nullptr;
    // The bough may go away while this routine waits; the handle is tested before the raw pointer
    // is used after a wait.
    engine::Handle<BoughController> desHandle = desBough;
    // The bird joins its new perch before CheckBoughCompleted is asked, so the bough already holds
    // it by then.
    transform().SetParent(des, true);

    bool completed = false;
    if (isLastBird && desBough != nullptr && desBough->CheckBoughCompleted()) {
        // Its run leaves the board; a selection standing on it must go too.
        GameManager* manager = GameManager::instance;
        if (manager != nullptr && manager->firstBough == desBough) manager->ReleaseSelection();
        // The model gives up the bough at once; its view is freed only on landing, which is why
        // the result is kept in completed.
        model::LevelRefs::FreeBough(desBough->boughID);
        completed = true;
    }

    const engine::Vector3 target = des->position() + engine::Vector3(0.0f, -kSeatDrop, 0.0f);
    const engine::Vector3 start = transform().position();
    // Time grows with distance, so the average speed is the same for every move: 5.15 units take
    // 2.75 / 2.5 = 1.1 s, with the take-off pause and the settling on top.
    const float duration = Distance(start, target) * maxDuration / (2.5f * maxDistance);

    // Landing leaves a bird at x <= 0 flipped and one on the right not flipped. A flight that
    // stays on one side and heads outward, say from -1 to -2, turns the bird round for the trip.
    // Flights inward or across the middle keep the facing they have.
    if (start.x < 0.0f && target.x < 0.0f && !(target.x > start.x)) {
        SetFlip(false);
    } else if (start.x > 0.0f && target.x > 0.0f && !(target.x < start.x)) {
        SetFlip(true);
    }

    co_await engine::Wait::Seconds(kTakeOffPause);

    const engine::Vector3 lifted = target + engine::Vector3(0.0f, kArrivalLift, 0.0f);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = Eased(elapsed / duration);
        const engine::Vector3 xy = start + (lifted - start) * t;
        transform().SetPosition({xy.x, xy.y, start.z + (target.z - start.z) * t});
        // This runs on every frame of the flight, so the bough is added only while it is not yet
        // reported as awaited. The list itself is created on first use.
        if (desHandle && !BoughController::IsAwaitingBirds(desBough)) {
            if (!BoughController::currentDesBough) BoughController::currentDesBough.emplace();
            BoughController::currentDesBough->push_back(desBough);
        }
        co_await engine::Wait::NextFrame();
        elapsed += world().time().deltaTime();
    }

    SetFlip(target.x <= 0.0f);
    SetTrigger("landing");
    elapsed = 0.0f;
    while (elapsed < kSettleTime) {
        // Doubling maps the 0.5 s of settling onto the curve's 0 to 1. With a linear curve the
        // bird is 0.125 above the seat after 0.25 s.
        const float t = Eased(elapsed * 2.0f);
        transform().SetPosition(target + engine::Vector3(0.0f, kArrivalLift * (1.0f - t), 0.0f));
        co_await engine::Wait::NextFrame();
        elapsed += world().time().deltaTime();
    }
    transform().SetPosition(target);

    // Lowered before FinishMove, which looks for a count of zero to decide whether to check for a
    // next move. If this was the last bird in the air, the awaited list is already empty when
    // FinishMove removes its entry.
    --numBirdFlying;
    if (numBirdFlying == 0) OnFlightEnded();
    const int perch = PerchNumber(des->gameObject().name());
    // A bird on Slot2 gets order 3; an unnumbered perch falls back to the creation order.
    SetSortingOrder(perch > 0 ? perch + 1 : kCreatedOrder);
    SetHighlight(false);

    if (isLastBird && desHandle) FinishMove(desBough, completed);
}

// The last bird of a move ends the destination's waiting and decides what follows.
void BirdController::FinishMove(BoughController* des, bool completed) {
    view::SetTrigger(des->Visual(), "rung");
    des->SetVisualOverride(false);
    BoughController::RemoveOneAwaiting(des);
    // A completed bough plays its effect and is freed without a check for a next move. Otherwise
    // the check runs only if no other bird is in the air, since the board is still changing until
    // then.
    if (completed) {
        des->PlayCompletionEffect();
        des->FreeBough();
    } else if (numBirdFlying == 0 && des->loadLevel != nullptr) {
        des->loadLevel->CheckNextMoveAvaiable();
    }
}

engine::Routine BirdController::MoveOut(bool isCheckLVComplete) {
    // Counted before the stagger, so a bird still waiting on its perch already keeps the
    // end-of-flight work from running.
    ++numBirdFlying;
    SetSortingOrder(kFlyingOrder);
    SetTrigger("fly");

    const engine::Vector3 start = transform().position();
    const int r = world().random().Range(3, 8);
    // The bird crosses to the far side and ends r above its distance from the middle: with r = 5,
    // a start at x = 1.2 gives (-4, 6.2) and one at -1.2 gives (4, 6.2). A start at exactly 0
    // leaves to the right.
    const engine::Vector3 target = start.x > 0.0f ? engine::Vector3(-kExitX, start.x + r, start.z)
                                                  : engine::Vector3(kExitX, r - start.x, start.z);
    // Zero is even too, so a bird without a numbered perch has to be ruled out apart. The test
    // comes before the new parent is set, which would hide the perch.
    if (PerchOf(transform()) % 2 == 0 && PerchOf(transform()) != 0) {
        co_await engine::Wait::Seconds(kExitStagger);
    }
    if (parentOutScreenContainer != nullptr) transform().SetParent(parentOutScreenContainer, true);
    // Slightly quicker than a move: 5.15 units take 2.75 / 3, about 0.92 s.
    const float duration = Distance(start, target) * maxDuration / (3.0f * maxDistance);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        transform().SetPosition(start + (target - start) * Eased(elapsed / duration));
        co_await engine::Wait::NextFrame();
        elapsed += world().time().deltaTime();
    }

    --numBirdFlying;
    SetFlip(target.x <= 0.0f);
    PlayState("idle 1");
    if (numBirdFlying == 0) OnFlightEnded();
    // The caller picks which bird reports the bough as done by passing true; this comes after the
    // count is lowered and any end-of-flight work is finished.
    if (isCheckLVComplete && LoadLevel::instance != nullptr) {
        LoadLevel::instance->DoneBoughAndCheckLevelCompleted();
    }
}

engine::Routine BirdController::FlipBird() {
    const engine::Vector3 scale = transform().localScale();
    float t = 1.0f;
    while (true) {
        // The factor falls from 1 to -1 at 5 per second, so the turn takes about 0.4 s of game
        // time. It multiplies the scale read at the start, so the bird ends up facing the other
        // way whichever way it began.
        t -= 5.0f * world().time().deltaTime();
        transform().SetLocalScale({scale.x * t, scale.y, 0.0f});
        co_await engine::Wait::NextFrame();
        if (t <= -1.0f) break;
    }
}

}  // namespace play
