#pragma once
// Turns taps on the board into selections and moves, with the tutorials of the
// first levels: on level 1 the hand follows the first choice, on level 2 each
// selection shows a legal or illegal marker beside the other boughs, on level
// 3 the first move brings the hand to the undo button.

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math_types.h"
#include "engine/world.h"

namespace play {

class BoughController;
class LoadLevel;
class ScreensPort;

class GameManager : public engine::Component {
public:
    GameManager() : addPos(0.0f, 0.0f, 0.0f), firstMove(true) {}

    static inline GameManager* instance = nullptr;

    engine::GameObject* setiingButton = nullptr;
    engine::GameObject* removeAdd = nullptr;
    LoadLevel* loadLevel = nullptr;
    ScreensPort* uiManager = nullptr;
    engine::Template TrueBough;   // marker beside a bough that would take the birds
    engine::Template FalseBough;  // marker beside one that would refuse them
    engine::Handle<engine::GameObject> checkBough1;
    engine::Handle<engine::GameObject> checkBough2;
    BoughController* firstBough = nullptr;
    BoughController* secondBough = nullptr;
    engine::Vector3 addPos;
    bool firstMove;
    bool doneTutor = false;

    void CheckBough(BoughController* bough);
    void DestroyCheckBough();
    void ReleaseBoughController();
    // Before anything else changes the board (undo, hint, extra bough,
    // restart, level load): the selected bough is deselected with its
    // highlight off and forgotten, and the level-2 markers go. Its top run
    // was measured on the board before, so it must not outlive the change.
    void ReleaseSelection();
    void GetAddPosTutor();
    bool DoneTutor() const { return doneTutor; }
    void SetDoneTutor(bool value) { doneTutor = value; }

    // One tap at a screen position, as the frame handler runs it once the
    // touch has passed the popup and UI checks.
    void HandleTap(engine::Vector2 screenPosition);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NormalPlay(BoughController* tapped);
    void MarkerTutorial(BoughController* tapped);
    void HandTutorial(BoughController* tapped);
    void Select(BoughController* bough);
    void Deselect(BoughController* bough);
    void MoveSelection(BoughController* to);
    bool RefusesBirds(BoughController* tapped);
    // A second tap the birds cannot go to: the tapped bough takes the
    // selection if it can be picked up. True when the birds stay.
    bool RefusedTakesSelection(BoughController* tapped);
    static bool CanPickUp(const BoughController* bough);
    void MakeMove(BoughController* to);
    engine::Handle<engine::GameObject> PlaceMarker(BoughController* selected,
                                                   BoughController* examined,
                                                   engine::Vector3 offset);
    bool PopupShowing() const;
};

}  // namespace play
