#include "play/view_calls.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace play::view {

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Reads the object's own flag, so it can be true below an inactive parent. LoadLevel::ButtonShown
// asks about the whole hierarchy instead.
bool IsActive(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

void SetInteractable(engine::GameObject* button, bool interactable) {
    if (button == nullptr) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = interactable;
}

// False covers a missing object, an object without a Button and a button switched off; the caller
// cannot tell them apart.
bool IsInteractable(const engine::GameObject* button) {
    const auto* b = button != nullptr ? button->GetComponent<engine::Button>() : nullptr;
    return b != nullptr && b->interactable;
}

void SetText(engine::GameObject* object, std::string_view text) {
    if (object == nullptr) return;
    if (auto* t = object->GetComponentInChildren<engine::Text>(true)) t->text = text;
}

// The view points into the text component's own string. Copy it if it must outlive a change of the
// text or the component itself.
std::string_view GetText(const engine::GameObject* object) {
    const auto* t =
        object != nullptr ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t != nullptr ? std::string_view(t->text) : std::string_view();
}

void PlayParticles(engine::GameObject* object) {
    if (object == nullptr) return;
    if (auto* emitter = object->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

void SetTrigger(engine::GameObject* object, std::string_view trigger) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void PlayState(engine::GameObject* object, std::string_view state) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

std::string_view CurrentState(const engine::GameObject* object) {
    const auto* animator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
    return animator != nullptr ? animator->currentStateName() : std::string_view();
}

void SetController(engine::GameObject* object, const engine::ControllerPtr& controller) {
    if (object == nullptr) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) {
        animator->SetController(controller);
    }
}

float EvaluateClamped(const engine::AnimationCurve& curve, float time) {
    // Without keys, time itself is the value, held to the range: 0.25 gives 0.25 and 1.5 gives 1.
    // A curve with keys does its own clamping.
    if (curve.empty()) return std::clamp(time, 0.0f, 1.0f);
    return curve.EvaluateClamped(time);
}

}  // namespace play::view
