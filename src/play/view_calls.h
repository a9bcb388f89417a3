#pragma once
// The few calls the board makes into the engine's UI and animation layers,
// kept in one place: buttons, texts, particle effects, animation state
// machines and easing curves. Every call accepts a missing object and skips it.

#include <memory>
#include <string_view>

namespace engine {
class AnimationCurve;
class GameObject;
}  // namespace engine

namespace play::view {

// Buttons.
void SetInteractable(engine::GameObject* button, bool interactable);
bool IsInteractable(const engine::GameObject* button);
void SetActive(engine::GameObject* object, bool active);
bool IsActive(const engine::GameObject* object);
// The button's child `index`, or nullptr.
engine::GameObject* Child(const engine::GameObject* object, int index);

// Texts: the first text at or below the object.
void SetText(engine::GameObject* object, std::string_view text);
std::string_view GetText(const engine::GameObject* object);

// Particle effect on the object.
void PlayParticles(engine::GameObject* object);

// Animation state machine on the object.
void SetTrigger(engine::GameObject* object, std::string_view trigger);
void PlayState(engine::GameObject* object, std::string_view state);
void SetController(engine::GameObject* object, std::string_view controller);

// Curve value at `time`, clamped to [0, 1]; linear without a curve.
float EvaluateClamped(const std::shared_ptr<const engine::AnimationCurve>& curve, float time);

}  // namespace play::view
