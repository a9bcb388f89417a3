// BoughController: selection highlight, starting a move, launching the birds.

#include "play/bough_controller.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "model/level_core.h"
#include "model/level_refs.h"
#include "model/move_rule.h"
#include "play/audio_port.h"
#include "play/bird_controller.h"
#include "play/collaborators.h"
#include "play/game_manager.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "play/screens_port.h"

namespace play {

void BoughController::Start() {
    if (audioManager == nullptr) audioManager = FindAudio(world());
    if (uiManager == nullptr) uiManager = FindScreens(world());
}

void BoughController::OnDestroy() {
    // The list holds raw pointers and may name this bough more than once, so every entry goes; one
    // left behind would dangle.
    if (currentDesBough) std::erase(*currentDesBough, this);
}

// A failed lookup is tried again on the next call, while a found pointer is kept. Callers must
// still test for null.
AudioPort* BoughController::Audio() {
    if (audioManager == nullptr) audioManager = FindAudio(world());
    return audioManager;
}

ScreensPort* BoughController::Screens() {
    if (uiManager == nullptr) uiManager = FindScreens(world());
    return uiManager;
}

void BoughController::PlayClip(std::string_view name) {
    if (AudioPort* audio = Audio()) audio->PlayClip(name);
}

engine::Transform* BoughController::Perch(int index) const {
    if (index < 0 || index >= static_cast<int>(parts.perches.size())) return nullptr;
    return parts.perches[static_cast<std::size_t>(index)];
}

// Gives nullptr for an empty perch as well as for a missing one, so loops over the perches can
// simply skip what they get back as null.
BirdController* BoughController::BirdOn(int perchIndex) const {
    engine::Transform* perch = Perch(perchIndex);
    if (perch == nullptr || perch->childCount() == 0) return nullptr;
    return perch->GetChild(0)->gameObject().GetComponent<BirdController>();
}

engine::GameObject* BoughController::Root() const {
    return parts.root;
}

engine::GameObject* BoughController::Visual() const {
    return parts.visual;
}

engine::GameObject* BoughController::CompletionEffect() const {
    return parts.effect;
}

void BoughController::SetVisualOverride(bool on) {
    engine::GameObject* visual = Visual();
    if (visual == nullptr) return;
    if (auto* highlight = visual->GetComponent<MaterialOverride>()) highlight->SetEnabled(on);
}

bool BoughController::VisualOverrideOn() const {
    const engine::GameObject* visual = Visual();
    const auto* highlight = visual != nullptr ? visual->GetComponent<MaterialOverride>() : nullptr;
    return highlight != nullptr && highlight->enabled();
}

bool BoughController::IsAwaitingBirds(const BoughController* bough) {
    return currentDesBough && std::find(currentDesBough->begin(), currentDesBough->end(), bough) !=
                                  currentDesBough->end();
}

void BoughController::RemoveOneAwaiting(const BoughController* bough) {
    if (!currentDesBough) return;
    auto it = std::find(currentDesBough->begin(), currentDesBough->end(), bough);
    // One entry stands for one move. A bough listed twice stays in the waiting list after the
    // first removal, and CanPickUp goes on refusing it.
    if (it != currentDesBough->end()) currentDesBough->erase(it);
}

void BoughController::SetBoughSelected(bool selected) {
    isSelected = selected;
    // The run has to be measured before the highlight, which works from the cached numBirdInTop,
    // endIndex and topBirdType.
    GetTopBird();
    HighLightTopBird(selected);
}

void BoughController::HighLightTopBird(bool isHighlight) {
    if (isHighlight) PlayClip("Bird " + std::to_string(topBirdType));
    // Walks down from the topmost bird: with endIndex 3 and a run of 2 it touches perches 3 and 2.
    // A stale snapshot would light the wrong birds.
    for (int i = 0; i < numBirdInTop; ++i) {
        if (BirdController* bird = BirdOn(endIndex - i)) bird->SetHighlight(isHighlight);
    }
}

void BoughController::StartTransfer(BoughController* other) {
    if (other == nullptr) return;
    if (!currentDesBough) currentDesBough.emplace();
    // The destination is listed before the number of birds is known; the branch for n == 0 below
    // takes this entry out again.
    currentDesBough->push_back(other);
    int freePerches = other->numEmptySlot;
    if (other->isEmpty()) {
        other->ResetDetails();
        freePerches = model::LevelRefs::kPerches;
    }
    // The smaller of run and room decides: a run of 3 onto 2 free perches moves 2 birds and leaves
    // 1. The lower bound keeps a negative count out.
    const int n = std::max(0, std::min(numBirdInTop, freePerches));
    // A tap that moves no bird is no move: nothing to undo, nothing to hear.
    if (n > 0) {
        if (loadLevel != nullptr) loadLevel->AddStep(model::MoveStep(this, other, n));
        PlayClip(model::FlyBirdSound(n));
    }
    if (n == 0) {
        // No bird will land to end the destination's waiting and its look.
        RemoveOneAwaiting(other);
        other->SetVisualOverride(false);
    }
    // This runs even for n == 0, because the launch task is also what deselects the source bough
    // and puts its highlight out.
    TransferBird(other, n, false);
}

void BoughController::TransferBird(BoughController* other, int numBirdToTransfer, bool isUndo) {
    if (other == nullptr) return;
    // An undo does not follow a tap that has just measured the two boughs, so both snapshots are
    // taken again before the map changes.
    if (isUndo) {
        GetTopBird();
        other->GetTopBird();
    }
    model::LevelRefs::Transfer(*this, *other, numBirdToTransfer);
    LaunchTo(other, numBirdToTransfer);
}

void BoughController::LaunchTo(BoughController* other, int count) {
    // A move of no birds has no landing to turn the buttons back on.
    if (count > 0) {
        if (ScreensPort* screens = Screens()) screens->SetHelpButtonState(false);
    }
    // Both indices are fixed here by value. With endIndex 3 on this bough, endIndex 0 on the other
    // and a count of 2, the bird on perch 3 goes to perch 1, then the one on perch 2 goes to perch
    // 2.
    world().RunTask(
        LaunchBirds(this, other, other->endIndex + 1, count, endIndex, launchGeneration));
}

engine::Routine BoughController::LaunchBirds(engine::Handle<BoughController> self,
                                             engine::Handle<BoughController> other, int firstPerch,
                                             int count, int sourceIndex, int generation) {
    for (int k = 0; k < count; ++k) {
        if (!self || !other) co_return;                 // the board went away with the scene
        if (generation != launchGeneration) co_return;  // or was rebuilt
        const int perch = firstPerch + k;
        BirdController* bird = self->BirdOn(sourceIndex);
        engine::Transform* des = other->Perch(perch);
        if (bird != nullptr && des != nullptr) bird->Move(des, k == count - 1);
        --sourceIndex;
        co_await engine::Wait::Realtime(kLaunchSpacing);
    }
    if (!self || generation != launchGeneration) co_return;
    // The player may have picked this bough again while its birds were
    // leaving: that selection is theirs, not this move's.
    const GameManager* manager = GameManager::instance;
    if (manager != nullptr && manager->firstBough == self.Get()) co_return;
    self->SetBoughSelected(false);
}

void BoughController::PlayCompletionEffect() {
    engine::GameObject* effect = CompletionEffect();
    if (effect == nullptr) return;
    effect->SetActive(true);
    if (auto* rig = effect->GetComponent<RigRenderer>()) rig->animationName = "finish 1";
    StartCoroutine(HideEffectLater(effect));
}

engine::Routine BoughController::HideEffectLater(engine::Handle<engine::GameObject> effect) {
    co_await engine::Wait::Realtime(kEffectTime);
    // The effect object may have been destroyed during the wait, hence a handle instead of a plain
    // pointer.
    if (!effect) co_return;
    effect->SetActive(false);
    if (auto* rig = effect->GetComponent<RigRenderer>()) rig->animationName.clear();
}

void BoughController::FreeBough() {
    if (ScreensPort* screens = Screens()) screens->SetHelpButtonState(false);
    PlayClip("done bough");
    PlayClip("fly 3 bird");
    for (int perch = 0; perch < model::LevelRefs::kPerches; ++perch) {
        // The flag is true for the top perch alone, so at most one bird of the bough carries it.
        if (BirdController* bird = BirdOn(perch)) bird->MoveOutScreen(perch == 3);
    }
}

}  // namespace play
