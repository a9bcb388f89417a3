// LoadLevel: what the model's undo, hint and dead-end check ask of the scene.

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "model/level_refs.h"
#include "play/audio_port.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "play/screens_port.h"
#include "play/view_calls.h"

namespace play {

engine::GameObject* LoadLevel::ButtonFor(model::BoosterButton button) const {
    switch (button) {
        case model::BoosterButton::addBough:
            return addBoughButton.button;
        case model::BoosterButton::hint:
            return hintButton.button;
        case model::BoosterButton::reload:
            return reloadButton.button;
        case model::BoosterButton::undo:
            return undoButton.button;
    }
    return nullptr;
}

void LoadLevel::SetHintInteractable(bool interactable) {
    view::SetInteractable(hintButton.button, interactable);
}

bool LoadLevel::ButtonShown(model::BoosterButton button) const {
    const engine::GameObject* object = ButtonFor(button);
    return object != nullptr && object->activeInHierarchy();
}

bool LoadLevel::HandOn(model::BoosterButton button) const {
    return HandUnder(ButtonFor(button));
}

// One hand at a time, so what is drawn is what the hand points at. A hand on
// undo stays, though: taking the move back is a way out of a dead end too,
// and on the undo lesson's level that hand is the lesson.
void LoadLevel::PlaceHand(const model::HandPlacement& placement) {
    engine::GameObject* button = ButtonFor(placement.button);
    if (button == nullptr || !handPrefab) return;
    if (placement.button != model::BoosterButton::undo && HandOn(model::BoosterButton::undo))
        return;
    DestroyHand();
    engine::GameObject* created = world().Instantiate(handPrefab, &button->transform());
    if (created == nullptr) return;
    hand = created;
    engine::Transform& t = created->transform();
    bool flip = placement.flipPicture;
    engine::SpriteRenderer* picture = HandPicture(created);
    if (picture != nullptr) {
        picture->transform().SetLocalRotation(picture->transform().localRotation() +
                                              placement.pictureAngle);
    }
    const engine::Vector3 shift(0.0f, placement.offsetY, 0.0f);
    engine::Vector3 at = t.position() + shift;
    // Off the screen on the asked side (under the bottom row): the other side,
    // turned over so it still points at the button.
    if (!HandFitsAt(at)) {
        at = t.position() - shift;
        flip = !flip;
    }
    t.SetPosition(at + HandShiftIntoView(at));
    if (flip && picture != nullptr) picture->flipY = !picture->flipY;
}

void LoadLevel::MoveHand(model::BoosterButton button) {
    engine::GameObject* object = ButtonFor(button);
    if (object == nullptr) return;
    HandPositon(&object->transform(), object->transform().position());
}

bool LoadLevel::DoneTutor() const {
    return gameManager != nullptr && gameManager->DoneTutor();
}

void LoadLevel::FinishUndoTutor() {
    DestroyHand();
    // Without a game manager only the hand goes away, and DoneTutor keeps answering false.
    if (gameManager != nullptr) gameManager->SetDoneTutor(true);
}

void LoadLevel::ShowNoMoreMove(std::string_view message) {
    if (ScreensPort* screens = Screens()) {
        screens->ShowNoMoreMove(message);
    }
}

void LoadLevel::PlayClip(std::string_view soundName) {
    if (AudioPort* audio = Audio()) audio->PlayClip(soundName);
}

void LoadLevel::ReleaseSelection() {
    // The scene's own reference wins; the shared instance is used only when that field is unset.
    GameManager* manager = gameManager != nullptr ? gameManager : GameManager::instance;
    if (manager != nullptr) manager->ReleaseSelection();
}

// The model knows boughs only as BoughCore. Both must be scene boughs for a transfer to be shown;
// if either cast fails, nothing starts.
void LoadLevel::StartTransfer(model::BoughCore& src, model::BoughCore& des) {
    auto* from = dynamic_cast<BoughController*>(&src);
    auto* to = dynamic_cast<BoughController*>(&des);
    if (from != nullptr && to != nullptr) from->StartTransfer(to);
}

// Adds one entry per call without looking for duplicates, so a bough waiting for two flights is
// listed twice. The list is shared by all boughs and is created on first use.
void LoadLevel::AwaitBirds(BoughController* bough) {
    if (!BoughController::currentDesBough) BoughController::currentDesBough.emplace();
    BoughController::currentDesBough->push_back(bough);
}

void LoadLevel::FlyBirdsBack(model::BoughCore& from, model::BoughCore& to, int count) {
    auto* source = dynamic_cast<BoughController*>(&from);
    auto* target = dynamic_cast<BoughController*>(&to);
    if (source == nullptr || target == nullptr) return;
    // As for a player's move: until its last bird lands (FinishMove takes the
    // entry back) the bough cannot be picked up.
    if (count > 0) AwaitBirds(target);
    // Launched after the entry is in the list, so it is there to take back when the last bird
    // lands. With a count of 0 no bird would land to remove it, which is why the entry depends on
    // the count.
    source->LaunchTo(target, count);
}

namespace {

// The bird the board map holds for that perch (the undo has written it).
int BirdCodeAt(const model::BoughCore* bough, int perch) {
    // Any index out of range reads as an empty perch instead of reaching into the map. Valid
    // perches run from 0 to kPerches - 1.
    if (bough == nullptr || bough->boughID < 0 || perch < 0 ||
        perch >= model::LevelRefs::kPerches ||
        static_cast<std::size_t>(bough->boughID) >= model::LevelRefs::map.size()) {
        return model::LevelRefs::kEmptyPerch;
    }
    return model::LevelRefs::map[static_cast<std::size_t>(bough->boughID)]
                                [static_cast<std::size_t>(perch)];
}

}  // namespace

void LoadLevel::ReturnCompletedBirds(std::span<const model::BirdReturn> birds) {
    if (parentOutScreen == nullptr) return;
    // Take every bird first: re-parenting one changes the others' places from
    // the end. The latest birds to leave need not be this completion's (two
    // completions' exits interleave), so each is the latest one of its colour.
    const int children = parentOutScreen->childCount();
    // Marks children already chosen, by index, so two returns of the same colour cannot pick the
    // same bird.
    std::vector<bool> used(static_cast<std::size_t>(std::max(children, 0)), false);
    std::vector<BirdController*> taken;
    for (const model::BirdReturn& r : birds) {
        const int code = BirdCodeAt(r.bough, r.perch);
        BirdController* pick = nullptr;
        // Searches from the latest child back. With colours 3, 5, 3 at places 0 to 2, a first
        // return of colour 3 takes place 2, a second takes place 0, and a third finds none.
        for (int c = children - 1; c >= 0 && pick == nullptr; --c) {
            if (used[static_cast<std::size_t>(c)]) continue;
            auto* bird = parentOutScreen->GetChild(c)->gameObject().GetComponent<BirdController>();
            if (bird == nullptr || bird->GetBirdType() != code) continue;
            used[static_cast<std::size_t>(c)] = true;
            pick = bird;
        }
        // Pushed even when null, so that taken[i] always belongs to birds[i] in the second loop.
        taken.push_back(pick);
    }
    if (ScreensPort* screens = Screens()) screens->SetHelpButtonState(false);
    for (std::size_t i = 0; i < birds.size(); ++i) {
        auto* bough = dynamic_cast<BoughController*>(birds[i].bough);
        engine::Transform* perch = bough != nullptr ? bough->Perch(birds[i].perch) : nullptr;
        // The bough waits only if its last bird will really fly. An entry made for a bird or perch
        // that was not found would have no landing to clear it.
        if (bough != nullptr && birds[i].isLastBird && taken[i] != nullptr && perch != nullptr) {
            AwaitBirds(bough);
        }
        if (taken[i] != nullptr && perch != nullptr) taken[i]->Move(perch, birds[i].isLastBird);
    }
}

}  // namespace play
