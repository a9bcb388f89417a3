#pragma once
// The view side of one bough on the board: selection highlight, starting a
// move, launching its birds one after another, and sending the birds of a
// completed bough off screen. The numbers (top-run snapshot, fullness, the
// board map updates) come from model::BoughCore.
//
// Object structure: the perches, the slot root above this object, the
// animated visual and the completion effect are its `parts`, filled by the
// board builder; a bird sits on a perch as its child.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "model/bough_core.h"
#include "play/bough_parts.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace play {

class AudioPort;
class BirdController;
class ScreensPort;

class BoughController : public engine::Component, public model::BoughCore {
public:
    // Boughs that birds are flying to; none after a level load. A bough may be
    // listed once per move still landing on it.
    static inline std::optional<std::vector<BoughController*>> currentDesBough;

    static constexpr float kLaunchSpacing = 0.035f;  // real seconds between two birds
    static constexpr float kEffectTime = 1.234f;     // real seconds of the completion effect

    // boughID (row in the board map), isSelected and loadLevel (the level
    // flow, which receives the moves) are model::BoughCore fields.
    bool isLeft = false;
    BoughParts parts;
    ScreensPort* uiManager = nullptr;
    AudioPort* audioManager = nullptr;
    BoughController* boughToTransfer = nullptr;

    // Picks the bough up or puts it down: the flag, its top run and the glow
    // of that run's birds (with the run's sound when picked up).
    void SetBoughSelected(bool isSelected);
    void HighLightTopBird(bool isHighlight);
    void StartTransfer(BoughController* other);
    // Moves the birds in the board map at once and launches their flights in a
    // task; returns before the first bird leaves.
    void TransferBird(BoughController* other, int numBirdToTransfer, bool isUndo);
    void FreeBough();
    // Shows the completion effect ("finish 1") for 1.234 s of real time. It
    // runs on the bough, so the effect goes off even when the board's birds
    // are destroyed first (the victory sequence, a restart).
    void PlayCompletionEffect();

    // Scene structure.
    engine::Transform* Perch(int index) const;  // 0..3, or nullptr
    BirdController* BirdOn(int perchIndex) const;
    engine::GameObject* Root() const;
    engine::GameObject* Visual() const;
    engine::GameObject* CompletionEffect() const;
    // The visual's material override (the destination's look while birds land).
    void SetVisualOverride(bool on);
    bool VisualOverrideOn() const;

    static bool IsAwaitingBirds(const BoughController* bough);
    static void RemoveOneAwaiting(const BoughController* bough);

    // The launch half of TransferBird, for a board map that is already updated
    // (undo): birds leave from this bough's endIndex down to other's free
    // perches from other's endIndex + 1 up.
    void LaunchTo(BoughController* other, int count);
    // Ends every launch loop that has not finished (the board is rebuilt).
    static void StopAllLaunches() { ++launchGeneration; }
    // Counts the boards built so far; a change means a level load or restart.
    static int BoardGeneration() { return launchGeneration; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline int launchGeneration = 0;

    // The launch index lives in the task: a reselection of this bough while it
    // is still launching refreshes endIndex, and must not change which birds leave.
    static engine::Routine LaunchBirds(engine::Handle<BoughController> self,
                                       engine::Handle<BoughController> other, int firstPerch,
                                       int count, int sourceIndex, int generation);
    engine::Routine HideEffectLater(engine::Handle<engine::GameObject> effect);
    void PlayClip(std::string_view name);
    AudioPort* Audio();
    ScreensPort* Screens();
};

}  // namespace play
