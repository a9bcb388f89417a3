// GameManager: taps to selections and moves, and the tutorials of the first levels.

#include "play/game_manager.h"

#include <string>

#include "engine/camera.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/collaborators.h"
#include "play/hint_guide.h"
#include "play/lessons.h"
#include "play/load_level.h"
#include "play/screen_ratio.h"
#include "play/screens_port.h"

namespace play {

namespace {

constexpr float kMarkerBase = 1.45f;
constexpr float kMarkerPerRatio = -0.75f;

// Compares the squared length, so anything shorter than about 0.00001 counts as zero.
// MarkerTutorial takes a zero addPos to mean that the offset has not been worked out yet.
bool IsZero(engine::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

BoughController* BoughOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<BoughController>() : nullptr;
}

// A slot past the end of the column gives nullptr, which PlaceMarker accepts and answers with no
// marker.
BoughController* SlotBough(const std::vector<engine::GameObject*>& column, std::size_t slot) {
    return slot < column.size() ? BoughOf(column[slot]) : nullptr;
}

// The bough whose slot root is `root`: what a tap on a collider means.
BoughController* BoughWithRoot(const LoadLevel& level, const engine::GameObject* root) {
    for (const auto* column : {&level.boughLeft, &level.boughRight}) {
        for (engine::GameObject* object : *column) {
            BoughController* bough = BoughOf(object);
            if (bough != nullptr && bough->Root() == root) return bough;
        }
    }
    return nullptr;
}

}  // namespace

void GameManager::Start() {
    if (instance == nullptr) {
        instance = this;
    } else if (instance != this) {
        // The first manager keeps the role; a later one removes its whole game object and returns
        // before looking up the screens.
        world().Destroy(&gameObject());
        return;
    }
    if (uiManager == nullptr) uiManager = FindScreens(world());
}

void GameManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that is still in use.
    if (instance == this) instance = nullptr;
}

bool GameManager::PopupShowing() const {
    return uiManager != nullptr && uiManager->PopupShowing();
}

void GameManager::Update() {
    const engine::Input& input = world().input();
    if (!input.pointerDown() || input.pointerDownConsumed() || PopupShowing()) return;
    HandleTap(input.pointerDownPosition());
}

void GameManager::HandleTap(engine::Vector2 screenPosition) {
    if (loadLevel == nullptr || loadLevel->IsReloading()) return;
    // The hint is drawing the move it will make: the board holds still.
    if (const auto* guide = loadLevel->gameObject().GetComponent<HintGuide>()) {
        if (guide->Showing()) return;
    }
    const engine::Camera* camera = world().mainCamera();
    if (camera == nullptr) return;
    const engine::Vector3 point = camera->ScreenToWorld(screenPosition);
    engine::Collider2D* collider = world().physics().OverlapPoint(point.xy());
    if (collider == nullptr) return;
    BoughController* tapped = BoughWithRoot(*loadLevel, &collider->gameObject());
    if (tapped == nullptr) return;

    const int level = loadLevel->currentLevel;
    if (level > kMarkerLesson) {
        NormalPlay(tapped);
    } else if (level == kMarkerLesson) {
        MarkerTutorial(tapped);
    } else if (level == kHandLesson) {
        HandTutorial(tapped);
    }
}

void GameManager::Select(BoughController* bough) {
    bough->SetBoughSelected(true);
    firstBough = bough;
}

void GameManager::Deselect(BoughController* bough) {
    bough->SetBoughSelected(false);
}

void GameManager::MoveSelection(BoughController* to) {
    if (firstBough != nullptr) Deselect(firstBough);
    Select(to);
}

// A second tap that is not the selection: the birds go unless the tapped bough
// is full or shows another colour on top, in which case it takes the selection.
bool GameManager::RefusesBirds(BoughController* tapped) {
    // The order matters: a full bough refuses even a matching colour, and an empty one accepts any
    // colour before its top type is looked at. The last comparison needs a selected firstBough,
    // whose type was cached when it was picked.
    if (tapped->isFull()) return true;
    if (tapped->isEmpty()) return false;
    tapped->GetTopBird();
    return tapped->topBirdType != firstBough->topBirdType;
}

bool GameManager::RefusedTakesSelection(BoughController* tapped) {
    secondBough = tapped;
    if (!RefusesBirds(tapped)) return false;
    if (CanPickUp(tapped)) MoveSelection(tapped);
    secondBough = nullptr;
    return true;
}

void GameManager::MakeMove(BoughController* to) {
    // The destination's look stays on until the last bird of the move lands.
    to->SetVisualOverride(true);
    BoughController* source = firstBough;
    firstBough = nullptr;
    secondBough = nullptr;
    source->StartTransfer(to);
}

// Birds still flying to a bough sit on its perches before they land, and
// those not yet launched are not there at all: its run cannot be picked up.
bool GameManager::CanPickUp(const BoughController* bough) {
    return !bough->isEmpty() && !BoughController::IsAwaitingBirds(bough);
}

void GameManager::NormalPlay(BoughController* tapped) {
    if (firstBough == nullptr) {
        if (!CanPickUp(tapped)) return;
        Select(tapped);
        return;
    }
    if (tapped == firstBough) {
        Deselect(firstBough);
        firstBough = nullptr;
        return;
    }
    if (RefusedTakesSelection(tapped)) return;
    MakeMove(tapped);
    const BoosterLesson* lesson = BoosterLessonOn(loadLevel->currentLevel);
    if (lesson != nullptr && lesson->handAfterFirstMove && firstMove) {
        loadLevel->InitHand();
        firstMove = false;
    }
}

void GameManager::MarkerTutorial(BoughController* tapped) {
    if (IsZero(addPos)) GetAddPosTutor();
    if (firstBough == nullptr) {
        if (!CanPickUp(tapped)) return;
        Select(tapped);
        CheckBough(firstBough);
        return;
    }
    if (tapped == firstBough) {
        Deselect(firstBough);
        firstBough = nullptr;
        DestroyCheckBough();
        return;
    }
    secondBough = tapped;
    if (RefusesBirds(tapped)) {
        secondBough = nullptr;
        if (!CanPickUp(tapped)) return;
        MoveSelection(tapped);
        secondBough = nullptr;
        DestroyCheckBough();
        CheckBough(firstBough);
        return;
    }
    DestroyCheckBough();
    MakeMove(tapped);
}

void GameManager::HandTutorial(BoughController* tapped) {
    const auto& left = loadLevel->boughLeft;
    const auto& right = loadLevel->boughRight;
    if (firstBough == nullptr) {
        if (!CanPickUp(tapped)) return;
        Select(tapped);
        engine::GameObject* target = nullptr;
        const std::string& slot = tapped->Root()->name();
        if (slot == "bough_left1" && !right.empty()) target = right[0];
        if (slot == "bough_left2" && !left.empty()) target = left[0];
        if (target != nullptr) {
            loadLevel->HandPositon(&target->transform(), target->transform().position());
        }
        return;
    }
    if (tapped == firstBough) {
        Deselect(firstBough);
        firstBough = nullptr;
        if (!left.empty() && left[0] != nullptr) loadLevel->PointHandAt(left[0]->transform());
        return;
    }
    // The lesson teaches the colour rule, so it holds here as on every level;
    // the hand stays where it is.
    if (RefusedTakesSelection(tapped)) return;
    // The lesson's first move: the first left bough onto the first right one.
    const bool firstLesson = !left.empty() && !right.empty() &&
                             &firstBough->gameObject() == left[0] &&
                             &tapped->gameObject() == right[0];
    MakeMove(tapped);
    // The first move done, the hand shows the next source.
    if (firstLesson && left.size() > 1 && left[1] != nullptr && !loadLevel->Steps().empty()) {
        loadLevel->GlideHandWhenLanded(&left[1]->transform());
    }
}

void GameManager::GetAddPosTutor() {
    const float ratio = ScreenRatio(world().screen());
    // At the design ratio the offset is 1.45; a ratio 0.2 larger gives 1.45 - 0.15 = 1.30, so
    // wider values bring the marker closer.
    addPos = engine::Vector3((ratio - kDesignRatio) * kMarkerPerRatio + kMarkerBase, 0.0f, 0.0f);
}

void GameManager::CheckBough(BoughController* bough) {
    if (bough == nullptr || loadLevel == nullptr) return;
    const auto& left = loadLevel->boughLeft;
    const auto& right = loadLevel->boughRight;
    BoughController* first = nullptr;
    BoughController* second = nullptr;
    engine::Vector3 firstOffset = addPos;
    engine::Vector3 secondOffset = addPos;
    // Rows alternate between the columns: 0 is the first left bough, 1 the first right, 2 the
    // second left. Each case marks the two boughs that are not selected, and a bough on the right
    // takes the mirrored offset.
    switch (bough->boughID) {
        case 0:
            first = SlotBough(left, 1);
            second = SlotBough(right, 0);
            secondOffset = -addPos;
            break;
        case 1:
            first = SlotBough(left, 0);
            second = SlotBough(left, 1);
            break;
        case 2:
            first = SlotBough(left, 0);
            second = SlotBough(right, 0);
            secondOffset = -addPos;
            break;
        default:
            return;
    }
    checkBough1 = PlaceMarker(bough, first, firstOffset);
    checkBough2 = PlaceMarker(bough, second, secondOffset);
}

engine::Handle<engine::GameObject> GameManager::PlaceMarker(BoughController* selected,
                                                            BoughController* examined,
                                                            engine::Vector3 offset) {
    if (examined == nullptr) return {};
    examined->GetTopBird();
    const engine::Template* marker = nullptr;
    // A full bough is marked as refusing whatever its colour. An empty one leaves marker at
    // nullptr and gets no marker, although it would take the birds.
    if (examined->isFull()) {
        marker = &FalseBough;
    } else if (!examined->isEmpty()) {
        marker = examined->topBirdType == selected->topBirdType ? &TrueBough : &FalseBough;
    }
    if (marker == nullptr || !*marker) return {};
    engine::GameObject* placed = world().Instantiate(*marker, &examined->transform());
    if (placed == nullptr) return {};
    placed->transform().SetPosition(placed->transform().position() + offset);
    return placed;
}

void GameManager::DestroyCheckBough() {
    // The handles are tested because a marker may not have been placed, or may already have gone
    // with its bough.
    if (checkBough1) world().Destroy(checkBough1.Get());
    if (checkBough2) world().Destroy(checkBough2.Get());
    checkBough1.Reset();
    checkBough2.Reset();
}

void GameManager::ReleaseSelection() {
    if (firstBough != nullptr) {
        firstBough->isSelected = false;
        // Every bird on it, not the cached run: the run may already be stale.
        for (int perch = 0; perch < model::LevelRefs::kPerches; ++perch) {
            if (BirdController* bird = firstBough->BirdOn(perch)) bird->SetHighlight(false);
        }
        firstBough->GetTopBird();
    }
    ReleaseBoughController();
    DestroyCheckBough();
}

void GameManager::ReleaseBoughController() {
    firstBough = nullptr;
    secondBough = nullptr;
}

}  // namespace play
