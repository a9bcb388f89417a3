#pragma once
// What the level's model operations ask of the playing scene. The scene's
// LoadLevel implements this and hands itself to LevelCore::SetView; without a
// view the model operations still change the numbers and skip the calls.
//
// Every call comes on the main thread from inside UndoMove, AutoMove or
// CheckNextMoveAvaiable, and must return at once (flights run on afterwards).
// The model reads no snapshot back after a call, so the view may move the
// snapshots on (a launch loop counts endIndex down), but only StartTransfer,
// which starts a move exactly as a tap does, may record history or change the
// board map: for the undo the model has changed both already.
//
// The boughs handed over are the scene's BoughController objects, given to
// LevelCore::SetBoughs; the view may cast them back.

#include <span>
#include <string_view>

namespace model {

class BoughCore;

enum class BoosterButton { addBough, hint, reload, undo };

// Where the dead-end check puts the tutorial hand: create it from the hand
// template as a child of `button`, keep it as the level's live hand, move it
// by `offsetY` world units (up is positive); when `flipPicture`, flip its
// picture vertically; turn the picture by `pictureAngle` degrees about the
// axis pointing at the viewer.
struct HandPlacement {
    BoosterButton button;
    float offsetY;
    bool flipPicture;
    float pictureAngle;

    bool operator==(const HandPlacement&) const = default;
};

// One bird of an undone completion. `fromEnd` 1 is the last child of the
// out-screen container, 2 the one before it, and so on.
struct BirdReturn {
    int fromEnd;
    BoughCore* bough;  // receives the bird
    int perch;         // the perch it flies to
    bool isLastBird;   // the last bird this bough receives

    bool operator==(const BirdReturn&) const = default;
};

class LevelView {
public:
    virtual ~LevelView() = default;

    // Booster buttons and the tutorial hand.
    virtual void SetHintInteractable(bool interactable) = 0;
    // Whether the live tutorial hand points at the button (hangs under it).
    virtual bool HandOn(BoosterButton button) const = 0;
    // Whether the player sees the button (a level may not offer it yet).
    virtual bool ButtonShown(BoosterButton /*button*/) const { return true; }
    virtual void PlaceHand(const HandPlacement& placement) = 0;
    // Start gliding the live hand to `button` (the undo lesson).
    virtual void MoveHand(BoosterButton button) = 0;
    // The undo lesson is finished (GameManager.DoneTutor).
    virtual bool DoneTutor() const = 0;
    // Destroy the live hand, forget it and set DoneTutor.
    virtual void FinishUndoTutor() = 0;

    // The floating "No More Move!" message.
    virtual void ShowNoMoreMove(std::string_view message) = 0;
    virtual void PlayClip(std::string_view soundName) = 0;

    // The board is about to change under the player's selection (undo,
    // hint): deselect and forget it, first, while its top run still holds.
    virtual void ReleaseSelection() = 0;

    // A player's move from src to des, as a tap would start it (the hint).
    // Both snapshots are fresh; StartTransfer records the move itself.
    virtual void StartTransfer(BoughCore& src, BoughCore& des) = 0;
    // Undo of a move: fly `count` birds from `from` back to `to`. The board
    // map already holds the undone state, while both snapshots still describe
    // the map before it (from's endIndex is its top bird, to's endIndex + 1
    // the first perch to fill), as the launch loop of a transfer expects. The
    // last bird launched carries the last-bird mark.
    virtual void FlyBirdsBack(BoughCore& from, BoughCore& to, int count) = 0;
    // Undo of a completion: the four birds come back from the out-screen
    // container; take all four before re-parenting any of them. The board
    // map already holds their colour at their perches: `fromEnd` is where
    // each would be if the exits of two completions never interleaved.
    virtual void ReturnCompletedBirds(std::span<const BirdReturn> birds) = 0;
};

}  // namespace model
