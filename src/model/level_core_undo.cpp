// LevelCore: taking back the last history entry.

#include <algorithm>
#include <array>

#include "model/bough_core.h"
#include "model/level_core.h"
#include "model/level_refs.h"
#include "model/move_rule.h"

namespace model {

void LevelCore::UndoMove() {
    if (view != nullptr && !steps.empty()) view->ReleaseSelection();
    if (!steps.empty()) {
        const MoveStep last = steps.back();
        if (last.IsMove()) {
            UndoPlainMove(last);
            steps.pop_back();
        } else if (last.IsCompletionMarker()) {
            UndoCompletion(steps.size() - 1);
        }
    }
    if (view != nullptr && currentLevel == undoLessonLevel && !view->DoneTutor()) {
        view->FinishUndoTutor();
    }
}

void LevelCore::UndoPlainMove(const MoveStep& move) {
    BoughCore& src = *move.SrcBough();
    BoughCore& des = *move.DesBough();
    const int count = move.NumBirdToTransfer();
    if (view != nullptr) view->PlayClip(FlyBirdSound(count));
    des.GetTopBird();
    src.GetTopBird();
    LevelRefs::Transfer(des, src, count);
    if (view != nullptr) view->FlyBirdsBack(des, src, count);
}

// The marker follows its move, but another move may be recorded while the
// completing move's birds are still launching; the completing move is the
// latest one into the completed bough.
std::optional<std::size_t> LevelCore::FindCompletingMove(std::size_t markerIndex) const {
    const BoughCore* completed = steps[markerIndex].CompletedBough();
    for (std::size_t i = markerIndex; i-- > 0;) {
        const MoveStep& step = steps[i];
        if (!step.IsMove()) continue;
        if (completed == nullptr || step.DesBough() == completed) return i;
    }
    return std::nullopt;
}

void LevelCore::UndoCompletion(std::size_t markerIndex) {
    const std::optional<std::size_t> moveIndex = FindCompletingMove(markerIndex);
    if (!moveIndex) return;  // a marker with no move before it: nothing to take back
    const int code = steps[markerIndex].NumBirdToTransfer();
    const MoveStep move = steps[*moveIndex];
    BoughCore& src = *move.SrcBough();
    BoughCore& des = *move.DesBough();
    src.GetTopBird();
    des.GetTopBird();
    if (view != nullptr) view->PlayClip(FlyBirdSound(3));

    // Four birds left the board; those that do not fit back on the source (a
    // later move may have filled it) stay on the completed bough.
    const int toSource = std::clamp(move.NumBirdToTransfer(), 0, src.numEmptySlot);
    LevelRefs::Transfer(src, code, toSource);
    LevelRefs::Transfer(des, code, LevelRefs::kPerches - toSource);

    std::array<BirdReturn, LevelRefs::kPerches> birds{};
    for (int i = 1; i <= LevelRefs::kPerches; ++i) {
        BoughCore& to = i <= toSource ? src : des;
        const bool last = i == toSource || i == LevelRefs::kPerches;
        birds[static_cast<std::size_t>(i - 1)] = {i, &to, to.endIndex + 1, last};
        ++to.endIndex;
    }
    if (view != nullptr) view->ReturnCompletedBirds(birds);

    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(markerIndex));
    steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(*moveIndex));
    ++numBoughToWin;
}

}  // namespace model
