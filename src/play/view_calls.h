#pragma once
// The few calls the board makes into the engine's UI and animation layers,
// kept in one place: buttons, texts, particle effects, animation state
// machines and easing curves. Every call accepts a missing object and skips it.

#include <string_view>

#include "engine/anim/animation_curve.h"
#include "engine/anim/animator_controller.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace play::view {

// Buttons.
void SetInteractable(engine::GameObject* button, bool interactable);
bool IsInteractable(const engine::GameObject* button);
void SetActive(engine::GameObject* object, bool active);
bool IsActive(const engine::GameObject* object);

// Texts: the first text at or below the object.
void SetText(engine::GameObject* object, std::string_view text);
std::string_view GetText(const engine::GameObject* object);

// Particle effect on the object.
void PlayParticles(engine::GameObject* object);

// Animation state machine on the object.
void SetTrigger(engine::GameObject* object, std::string_view trigger);
void PlayState(engine::GameObject* object, std::string_view state);
// Empty without an animation state machine.
std::string_view CurrentState(const engine::GameObject* object);
void SetController(engine::GameObject* object, const engine::ControllerPtr& controller);

// Curve value at `time`, clamped to [0, 1]; an empty curve is linear.
float EvaluateClamped(const engine::AnimationCurve& curve, float time);

}  // namespace play::view
