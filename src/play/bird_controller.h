#pragma once
// One bird on the board: its entry flight when the board is built, its flight
// from bough to bough, and its exit off screen when its bough is complete.
// Each is a routine on the bird, one step per frame. The class-wide count of
// flying birds (move and exit flights, not entry flights) gates the booster
// buttons and the end-of-move checks.

#include <string_view>

#include "engine/anim/animation_curve.h"
#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/routine.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace play {

class BoughController;
class MaterialOverride;
class RigRenderer;

class BirdController : public engine::Component {
public:
    static inline int numBirdFlying = 0;

    // The "out_screen" object's transform, found when the bird starts.
    engine::Transform* parentOutScreenContainer = nullptr;
    // Normalised time to progress; read clamped to [0, 1]. Without one the
    // flights are linear.
    engine::AnimationCurve curve;
    int birdType = 0;
    engine::Animator* animator = nullptr;

    static constexpr float maxDuration = 2.75f;
    static constexpr float maxDistance = 5.15f;

    // Drawing orders: on creation, while flying; seated birds use perch + 1.
    static constexpr int kCreatedOrder = 2;
    static constexpr int kFlyingOrder = 6;

    // Entry flight onto `parent` (a perch); isLastBird is not used.
    engine::Routine InitPosition(engine::Transform* parent, bool isLeft, bool isLastBird);
    void Initializer(engine::Transform* parent, bool isLeft, bool isLastBird);
    // Flight of a move to the perch `des`.
    engine::Routine MovePosition(engine::Transform* des, bool isLastBird);
    void Move(engine::Transform* tran, bool isLastBird);
    // Exit flight into the out-screen container.
    engine::Routine MoveOut(bool isCheckLVComplete);
    void MoveOutScreen(bool isCheckLVComplete);

    void SetFlip(bool isFlip);
    int GetBirdType() const { return birdType; }
    // A turn on the spot; no game operation starts it.
    engine::Routine FlipBird();

    // The custom-material component's enabled state.
    void SetHighlight(bool on);
    bool IsHighlighted() const;
    void SetSortingOrder(int order);
    int SortingOrder() const;

    // "Slot3" gives 3; any other name gives 0.
    static int PerchNumber(std::string_view perchName);

protected:
    void Start() override;

private:
    float Eased(float normalisedTime) const;
    void SetTrigger(std::string_view name);
    void PlayState(std::string_view name);
    void FinishMove(BoughController* des, bool completed);
    static void OnFlightEnded();

    RigRenderer* rig = nullptr;
    MaterialOverride* glow = nullptr;
};

}  // namespace play
