/*
 * Builds and queries the state graph. States and transitions are plain lists linked by name, and
 * the queries turn names into indices, with -1 for nothing found. The Add methods return the
 * controller so calls can be chained.
 */
#include "engine/anim/animator_controller.h"

#include <utility>

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string trigger, std::string from,
                                                      std::string to) {
    // The target is stored unchecked and looked up when the trigger fires, so transitions may be
    // added before their states.
    transitions.push_back({std::move(trigger), std::move(from), std::move(to)});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string to) {
    return AddTransition(std::move(trigger), {}, std::move(to));
}

// With duplicate names the first state added wins.
int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int found = FindState(defaultState);
    // An unknown default name falls back to the first state.
    return found >= 0 ? found : 0;
}

int AnimatorController::TriggerTarget(std::string_view trigger, int fromIndex) const {
    const std::string_view from = fromIndex >= 0 && fromIndex < static_cast<int>(states.size())
                                      ? std::string_view(states[fromIndex].name)
                                      : std::string_view();
    int fromAny = -1;
    for (const AnimatorTransition& t : transitions) {
        if (t.trigger != trigger) continue;
        // Returns at once, even with -1 for a missing target, so an any-state transition never
        // stands in for it.
        if (!t.from.empty() && t.from == from && !from.empty()) return FindState(t.to);
        // The first any-state target that exists is kept while the scan goes on, since a later
        // entry may match the current state.
        if (t.from.empty() && fromAny < 0) fromAny = FindState(t.to);
    }
    return fromAny;
}

}  // namespace engine
