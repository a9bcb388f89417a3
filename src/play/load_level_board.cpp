// LoadLevel: building the board of a level, bough skins, the screen-shape
// shift of the bough visuals, and removing the birds.

#include <vector>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "play/audio_port.h"
#include "play/bird_controller.h"
#include "play/board_layout_port.h"
#include "play/bough_controller.h"
#include "play/lessons.h"
#include "play/load_level.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"
#include "play/screen_ratio.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace play {

namespace {

engine::GameObject* SlotVisual(const engine::GameObject* boughObject) {
    const auto* bough =
        boughObject != nullptr ? boughObject->GetComponent<BoughController>() : nullptr;
    return bough != nullptr ? bough->Visual() : nullptr;
}

}  // namespace

void LoadLevel::InitBough() {
    // Launches still running belong to the old board: they must not take
    // birds from this one.
    BoughController::StopAllLaunches();
    BindBoughs();
    numBough = static_cast<int>(levelData.map.size());
    if (numBough == kMaxBoughs) view::SetInteractable(addBoughButton.button, false);
    if (AudioPort* audio = Audio()) audio->PlayClip("fly 3 bird");
    // The rows first: the entry flights below aim at the perches' places.
    if (boardLayout != nullptr) boardLayout->PlaceRows((numBough + 1) / 2);

    const auto fill = [this](const std::vector<engine::GameObject*>& column, int used, int parity,
                             bool isLeft) {
        for (int j = 0; j < static_cast<int>(column.size()); ++j) {
            auto* bough = column[static_cast<std::size_t>(j)]->GetComponent<BoughController>();
            const bool inUse = j < used;
            view::SetActive(bough != nullptr ? bough->Root() : nullptr, inUse);
            if (!inUse) continue;
            if (bough != nullptr) {
                // An effect or a destination's look cut short by a restart
                // must not show on the new board.
                view::SetActive(bough->CompletionEffect(), false);
                bough->SetVisualOverride(false);
                bough->isSelected = false;
            }
            const std::size_t row = static_cast<std::size_t>(2 * j + parity);
            if (row < levelData.map.size()) {
                FillBough(column[static_cast<std::size_t>(j)], levelData.map[row], isLeft);
            }
        }
    };
    // The left column takes the odd bough: ceil(n / 2) left, floor(n / 2) right.
    fill(boughLeft, (numBough + 1) / 2, 0, true);
    fill(boughRight, numBough / 2, 1, false);

    DestroyHand();
    if (currentLevel == kHandLesson) PlaceLevelOneHand();
    const BoosterLesson* lesson = BoosterLessonOn(currentLevel);
    if (lesson != nullptr && !lesson->handAfterFirstMove) InitHand();
}

void LoadLevel::FillBough(engine::GameObject* boughObject, const model::Bough& bough, bool isFlip) {
    const auto* slot =
        boughObject != nullptr ? boughObject->GetComponent<BoughController>() : nullptr;
    if (slot == nullptr) return;
    for (std::size_t k = 0; k < bough.values.size(); ++k) {
        const int code = bough.values[k];
        engine::Transform* perch = slot->Perch(static_cast<int>(k));
        if (perch == nullptr || code < 0 || static_cast<std::size_t>(code) >= bird.size() ||
            !bird[static_cast<std::size_t>(code)]) {
            continue;
        }
        engine::GameObject* created =
            world().Instantiate(bird[static_cast<std::size_t>(code)], perch->position(), perch);
        auto* controller = created != nullptr ? created->GetComponent<BirdController>() : nullptr;
        if (controller == nullptr) continue;
        controller->SetFlip(isFlip);
        controller->SetSortingOrder(BirdController::kCreatedOrder);
        controller->SetHighlight(false);
        controller->Initializer(perch, isFlip, false);
    }
}

void LoadLevel::InitBoughType(bool isStart) {
    const int t = state::Read(Prefs(), state::Keys::currentBoughType);
    if (isStart && t == 0) return;
    if (t < 0 || static_cast<std::size_t>(t) >= boughContent.size()) return;
    const BoughContent& skin = boughContent[static_cast<std::size_t>(t)];
    for (std::size_t i = 0; i < 6; ++i) {
        for (const auto* column : {&boughLeft, &boughRight}) {
            engine::GameObject* visual = i < column->size() ? SlotVisual((*column)[i]) : nullptr;
            if (visual == nullptr) continue;
            if (auto* rig = visual->GetComponent<RigRenderer>()) rig->dataset = skin.dataset;
            view::SetController(visual, skin.animator);
            if (auto* highlight = visual->GetComponent<MaterialOverride>()) {
                highlight->SetFirstSubstitution(skin.overrideMaterial);
            }
            ReloadDataAsset(visual);
        }
    }
}

void LoadLevel::ReloadDataAsset(engine::GameObject* skelData) {
    if (skelData == nullptr) return;
    if (auto* rig = skelData->GetComponent<RigRenderer>()) rig->ReloadDataAsset();
}

void LoadLevel::CheckResolution() {
    const float shift = VisualShift(world().screen());
    const std::size_t slots = std::max(boughLeft.size(), boughRight.size());
    for (std::size_t i = 0; i < slots; ++i) {
        for (const auto* column : {&boughLeft, &boughRight}) {
            engine::GameObject* visual = i < column->size() ? SlotVisual((*column)[i]) : nullptr;
            if (visual == nullptr) continue;
            engine::Transform& t = visual->transform();
            t.SetPosition(t.position() - engine::Vector3(0.0f, shift, 0.0f));
        }
    }
}

// Removes every bird found in the world, not just those on the current boughs. A bird placed for
// the victory panel would go too, which is why CompletedLevel calls this before the panel is
// built.
void LoadLevel::DestroyAllBird() {
    std::vector<BirdController*> birds;
    world().FindObjectsOfType(birds);
    for (BirdController* b : birds) world().Destroy(&b->gameObject());
}

}  // namespace play
