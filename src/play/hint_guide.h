#pragma once
// "Show me the way": with the saved option on, a hint press plays the first
// move of a shortest win instead of the move scan's first move. The move
// comes from model::HintPlanner, searching the board the player sees a slice
// per frame while they think; a press before the search has finished waits
// for it (with a larger slice), the board and buttons held still meanwhile.
// Before the move plays it is drawn for a moment: the birds that will fly
// glow, the bough they go to lights up, and a trail of lights runs along
// their flight from one to the other. A board that can no longer be won says
// so in a toast and points the hand at the booster that saves it: the extra
// bough when it would, else undo, else the restart.
//
// With the option off nothing here runs and the hint is LevelCore::AutoMove.
// The press handler keeps the hint's counter, videos and events either way.
//
// Lives beside LoadLevel on the level flow's object; `trailLight` is a
// scene setting (one light of the trail).

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "model/hint_planner.h"

namespace play {

class BoughController;
class LoadLevel;

class HintGuide : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.7f;  // game seconds the move is drawn
    static constexpr int kTrailLights = 8;
    // A waiting press searches this many frames' slices in each frame.
    static constexpr std::size_t kWaitingSlices = 4;

    LoadLevel* level = nullptr;
    engine::Template trailLight;

    static constexpr const char* kExtraBoughMessage = "No win from here: add a bough!";
    static constexpr const char* kUndoMessage = "No win from here: try undo!";
    static constexpr const char* kRestartMessage = "No win from here: restart!";

    // The saved option.
    bool ShowTheWay() const;
    // The hint press's move, with the option on.
    void PlayHint();
    // From a press until its move has started (or its message shown): taps
    // on the board wait, like the booster buttons.
    bool Showing() const { return showing; }

    struct Plan {
        int src;
        int des;
        bool operator==(const Plan&) const = default;
    };
    // The move a hint press would make now: the planner's with the option on
    // (nothing while it is still searching this board), the scan's with it
    // off; nothing while birds fly. Changes nothing in the game.
    std::optional<Plan> HintPlan();
    const model::HintPlanner& Planner() const { return planner; }

protected:
    void Update() override;

private:
    model::search::PackedBoard BoardNow() const;
    bool ExtraBoughOffered() const;
    engine::Routine ShowThenPlay(int generation);
    engine::Routine DrawTheWay(engine::Handle<BoughController> src,
                               engine::Handle<BoughController> des, int birds);
    void PointAtTheWayOut(model::HintPlanner::Verdict verdict);
    void LetGo();
    void ClearLights();

    model::HintPlanner planner;
    bool showing = false;
    bool wasOn = false;
    std::vector<engine::Handle<engine::GameObject>> lights;
    // The hand a lost board put on a booster, until that board changes.
    engine::Handle<engine::GameObject> pointingHand;
    model::search::PackedBoard pointedBoard;
};

}  // namespace play
