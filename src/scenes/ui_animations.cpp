#include "scenes/ui_animations.h"

#include <memory>

#include "engine/anim/track_builders.h"

namespace scenes {

namespace {

constexpr float kPulse = 0.35f;
constexpr float kPulseScale = 1.14f;
constexpr float kPanelOpen = 0.3f;
constexpr float kPanelOpenFrom = 0.7f;
constexpr float kPanelClose = 0.2f;
constexpr float kPanelCloseTo = 0.6f;
constexpr float kCoinBurst = 0.6f;
constexpr float kCoinRise = 70.0f;  // reference pixels
constexpr float kStarPop = 0.35f;
constexpr float kStarPopScale = 1.3f;

engine::AnimatorState Hold(const std::string& name) {
    engine::AnimatorState state;
    state.name = name;
    state.clip.name = name;
    state.clip.length = 1.0f;
    return state;
}

engine::AnimatorState Once(const std::string& name, float length, const std::string& next) {
    engine::AnimatorState state;
    state.name = name;
    state.clip.name = name;
    state.clip.length = length;
    state.loop = false;
    state.next = next;
    return state;
}

// The curve peaks at 40 per cent of the length and is flat at each key. With 0.35 s and 1.14 it
// reaches 1.14 at 0.14 s and is back at 1 by 0.35 s, so the following state starts without a jump.
engine::AnimationTrack Pulse(float length, float peak) {
    engine::AnimationTrack track;
    track.property = engine::TrackProperty::Scale;
    track.curve = engine::AnimationCurve(
        {{0.0f, 1.0f, 0.0f, 0.0f}, {length * 0.4f, peak, 0.0f, 0.0f}, {length, 1.0f, 0.0f, 0.0f}});
    return track;
}

}  // namespace

engine::ControllerPtr GoldBarController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "gold bar";
    controller->AddState(Hold("idle"));
    engine::AnimatorState show = Once("show_gold_bar", kPulse, "idle");
    show.clip.Add(Pulse(kPulse, kPulseScale));
    controller->AddState(std::move(show));
    engine::AnimatorState hide = Once("hide_gold_bar", kPulse, "idle");
    // The inverse of 1.14 is about 0.88, so hiding dips the scale where showing swells it.
    hide.clip.Add(Pulse(kPulse, 1.0f / kPulseScale));
    controller->AddState(std::move(hide));
    controller->defaultState = "idle";
    return controller;
}

engine::ControllerPtr SpawnCoinController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "spawn coin";
    engine::AnimatorState burst = Once("spawncoin", kCoinBurst, "");
    // The scale settles after 0.36 s, while the rise below goes on for the full 0.6 s.
    burst.clip.Add(engine::tracks::Pop("", 0.3f, 1.0f, kCoinBurst * 0.6f, 0.2f));
    burst.clip.Add(
        engine::tracks::Ease("", engine::TrackProperty::PositionY, 0.0f, kCoinRise, kCoinBurst));
    controller->AddState(std::move(burst));
    return controller;
}

engine::ControllerPtr StarController(const std::string& litPart) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "star";
    for (const auto& [name, lit] : {std::pair{"Hide", 0.0f}, std::pair{"Star0", 1.0f}}) {
        engine::AnimatorState state = Hold(name);
        state.clip.Add(
            engine::tracks::Ease(litPart, engine::TrackProperty::Visible, lit, lit, 1.0f));
        controller->AddState(std::move(state));
    }
    engine::AnimatorState chosen = Once("Star1", kStarPop, "Star0");
    chosen.clip.Add(
        engine::tracks::Ease(litPart, engine::TrackProperty::Visible, 1.0f, 1.0f, kStarPop));
    chosen.clip.Add(Pulse(kStarPop, kStarPopScale));
    controller->AddState(std::move(chosen));
    controller->defaultState = "Hide";
    return controller;
}

engine::ControllerPtr PanelController(const std::string& closeState) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = closeState;
    engine::AnimatorState open = Once("open", kPanelOpen, "");
    open.clip.Add(engine::tracks::Pop("", kPanelOpenFrom, 1.0f, kPanelOpen, 0.08f));
    controller->AddState(std::move(open));
    engine::AnimatorState close = Once(closeState, kPanelClose, "");
    // The shrink and the fade below share one length, so the panel is fully transparent just as it
    // reaches 0.6 of its size.
    close.clip.Add(
        engine::tracks::Ease("", engine::TrackProperty::Scale, 1.0f, kPanelCloseTo, kPanelClose));
    close.clip.Add(engine::tracks::Ease("", engine::TrackProperty::Alpha, 1.0f, 0.0f, kPanelClose));
    controller->AddState(std::move(close));
    controller->defaultState = "open";
    return controller;
}

}  // namespace scenes
