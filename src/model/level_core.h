#pragma once
// The model half of the level flow: the level document and record, the count
// of boughs to complete, the move history, undo, the dead-end decision and the
// hint. The playing scene's LoadLevel derives from it and adds the view.
//
// The bough objects are given by the board layout (SetBoughs, indexed by
// boughID); boughs 0 .. numBough-1 are in play.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/level_manager.h"
#include "model/level_view.h"
#include "model/move_scan.h"
#include "model/move_step.h"

namespace model {

class BoughCore;

inline constexpr std::string_view kNoMoreMoveMessage = "No More Move!";

class LevelCore {
public:
    static constexpr int kMaxBoughs = 12;
    static constexpr float kHandOffset = 0.75f;
    static constexpr float kHandAngle = -40.0f;

    LevelCore() = default;
    LevelCore(const LevelCore&) = delete;
    LevelCore& operator=(const LevelCore&) = delete;
    virtual ~LevelCore() = default;

    std::string levelSources;   // the level document's text
    LevelManager levelManager;  // every record's number; only levelData's record has its map
    LevelData levelData;
    int numBoughToWin = 0;
    int numBough = 0;  // boughs in play, the extra bough included once added
    int currentLevel = 1;
    bool isAddBough = false;
    // The level of the undo lesson, which the first undo ends and on which the
    // hint points the hand at undo; the level flow sets it from its lessons
    // (play/lessons.h). 0: no level has one.
    int undoLessonLevel = 0;

    void SetView(LevelView* view) { this->view = view; }
    void SetBoughs(std::vector<BoughCore*> boughs) { this->boughs = std::move(boughs); }
    BoughCore* Bough(int boughID) const;
    std::span<BoughCore* const> BoughsInPlay() const;

    const std::vector<MoveStep>& Steps() const { return steps; }
    void AddStep(const MoveStep& step) { steps.push_back(step); }
    void ClearSteps() { steps.clear(); }

    // Parses levelSources, takes the first record numbered levelID, builds
    // the board map and numBoughToWin. An unknown number, or a document that
    // cannot be read, changes nothing.
    void getLevelData(int levelID);

    int CheckNumBirdToTransfer(const BoughCore& src, const BoughCore& des) const;
    int CheckNumBirdToTransferClone(const BoughCore& src, const BoughCore& des) const;
    bool CheckDuplicateMove(const BoughCore& src, const BoughCore& des) const;
    bool CheckDuplicateMoveClone(const BoughCore& src, const BoughCore& des) const;

    // Takes back the last move, or the last completion with its move.
    void UndoMove();

    bool CheckMoveNext();
    int CheckMoveNextCount();
    CollectResult CollectMoves();
    void CheckNextMoveAvaiable();

    // The move the hint would play now, or nothing.
    std::optional<MoveStep> FindHintMove();
    // The same, with every snapshot left as it was (for a look from outside
    // the game, which must not change what the game does next).
    std::optional<MoveStep> PeekHintMove();
    // What a hint press does before it moves: on the undo lesson the hand
    // starts towards the undo button, and the player's selection goes.
    void PrepareHint();
    // The hint: PrepareHint, then PlayScanMove, which starts the move
    // FindHintMove finds as a tap would start it.
    void AutoMove();
    void PlayScanMove();

protected:
    std::vector<MoveStep> steps;

private:
    const MoveStep* LastStep() const { return steps.empty() ? nullptr : &steps.back(); }
    void UndoPlainMove(const MoveStep& move);
    void UndoCompletion(std::size_t markerIndex);
    std::optional<std::size_t> FindCompletingMove(std::size_t markerIndex) const;
    void PointAtHelpfulBooster();

    LevelView* view = nullptr;
    std::vector<BoughCore*> boughs;
};

}  // namespace model
