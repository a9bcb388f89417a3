#include "play/view_calls.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace play::view {

namespace {

void MissingLayer(std::string_view what) {
    static bool told = false;
    if (told) return;
    told = true;
    engine::Log::Warning(std::string("play: the engine has no ") + std::string(what) +
                         " layer yet; those calls are skipped");
}

}  // namespace

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

bool IsActive(const engine::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

engine::GameObject* Child(const engine::GameObject* object, int index) {
    if (object == nullptr) return nullptr;
    engine::Transform* child = object->transform().GetChild(index);
    return child != nullptr ? &child->gameObject() : nullptr;
}

void SetInteractable(engine::GameObject* button, bool) {
    if (button != nullptr) MissingLayer("UI");
}

bool IsInteractable(const engine::GameObject*) {
    return false;
}

void SetText(engine::GameObject* object, std::string_view) {
    if (object != nullptr) MissingLayer("UI");
}

std::string_view GetText(const engine::GameObject*) {
    return {};
}

void PlayParticles(engine::GameObject* object) {
    if (object != nullptr) MissingLayer("animation");
}

void SetTrigger(engine::GameObject* object, std::string_view) {
    if (object != nullptr) MissingLayer("animation");
}

void PlayState(engine::GameObject* object, std::string_view) {
    if (object != nullptr) MissingLayer("animation");
}

void SetController(engine::GameObject* object, std::string_view) {
    if (object != nullptr) MissingLayer("animation");
}

float EvaluateClamped(const std::shared_ptr<const engine::AnimationCurve>&, float time) {
    return std::clamp(time, 0.0f, 1.0f);
}

}  // namespace play::view
