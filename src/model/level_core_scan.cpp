// LevelCore: the dead-end decision and the hint, both built on the move scan.

#include <vector>

#include "model/bough_core.h"
#include "model/level_core.h"
#include "model/level_refs.h"

namespace model {

CollectResult LevelCore::CollectMoves() {
    return MoveScan::Collect(BoughsInPlay(), LastStep());
}

bool LevelCore::CheckMoveNext() {
    CollectResult collected = CollectMoves();
    if (collected.moveExists) return true;
    if (collected.candidates.empty()) return false;
    return LevelRefs::CheckMoveAvaiable(collected.candidates, BoughsInPlay());
}

int LevelCore::CheckMoveNextCount() {
    return MoveScan::Count(BoughsInPlay());
}

void LevelCore::CheckNextMoveAvaiable() {
    const bool moveLeft = CheckMoveNext();
    if (view == nullptr) return;
    view->SetHintInteractable(moveLeft);
    if (moveLeft) return;
    view->ShowNoMoreMove(kNoMoreMoveMessage);
    PointAtHelpfulBooster();
}

// While the extra bough is still to be had, point at it (unless the hand is
// there already; a twelfth bough has no slot left); once it has been used, or
// on a level that does not offer it yet, only a restart helps.
void LevelCore::PointAtHelpfulBooster() {
    if (!isAddBough && view->ButtonShown(BoosterButton::addBough)) {
        if (!view->HandOn(BoosterButton::addBough) && numBough <= kMaxBoughs - 1) {
            view->PlaceHand({BoosterButton::addBough, kHandOffset, true, kHandAngle});
        }
        return;
    }
    if (!view->HandOn(BoosterButton::reload)) {
        view->PlaceHand({BoosterButton::reload, -kHandOffset, false, 0.0f});
    }
}

std::optional<MoveStep> LevelCore::FindHintMove() {
    return MoveScan::FindPlay(BoughsInPlay(), LastStep());
}

std::optional<MoveStep> LevelCore::PeekHintMove() {
    struct Snapshot {
        int topBirdType, numBirdInTop, endIndex, numEmptySlot;
    };
    std::vector<Snapshot> kept;
    for (const BoughCore* b : BoughsInPlay()) {
        if (b != nullptr)
            kept.push_back({b->topBirdType, b->numBirdInTop, b->endIndex, b->numEmptySlot});
    }
    const std::optional<MoveStep> move = FindHintMove();
    auto snapshot = kept.begin();
    for (BoughCore* b : BoughsInPlay()) {
        if (b == nullptr) continue;
        b->topBirdType = snapshot->topBirdType;
        b->numBirdInTop = snapshot->numBirdInTop;
        b->endIndex = snapshot->endIndex;
        b->numEmptySlot = snapshot->numEmptySlot;
        ++snapshot;
    }
    return move;
}

void LevelCore::PrepareHint() {
    if (view != nullptr && currentLevel == undoLessonLevel && !view->DoneTutor()) {
        view->MoveHand(BoosterButton::undo);
    }
    if (view != nullptr) view->ReleaseSelection();
}

void LevelCore::AutoMove() {
    PrepareHint();
    PlayScanMove();
}

void LevelCore::PlayScanMove() {
    const std::optional<MoveStep> move = FindHintMove();
    if (move && view != nullptr) view->StartTransfer(*move->SrcBough(), *move->DesBough());
}

}  // namespace model
