#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/prefetch.h"
#include "engine/world.h"

namespace engine {
namespace {

// Tracks on the same property combine: offsets and rotations add up, scales and colours multiply.
// Visible is the exception, where the last track evaluated wins.
void AddToSample(PoseSample& s, const AnimationTrack& track, float time) {
    const float v = track.curve.Evaluate(time);
    switch (track.property) {
        case TrackProperty::PositionX:
            s.offset.x += v;
            break;
        case TrackProperty::PositionY:
            s.offset.y += v;
            break;
        case TrackProperty::Rotation:
            s.rotation += v;
            break;
        case TrackProperty::Scale:
            s.scale = s.scale * v;
            break;
        case TrackProperty::ScaleX:
            s.scale.x *= v;
            break;
        case TrackProperty::ScaleY:
            s.scale.y *= v;
            break;
        case TrackProperty::Alpha:
            s.color.a *= v;
            break;
        case TrackProperty::Tint: {
            // Clamped so that a curve that overshoots cannot leave the range between the two
            // colours.
            const float m = mathf::Clamp01(v);
            const Color& a = track.tintFrom;
            const Color& b = track.tintTo;
            s.color = {s.color.r * mathf::Lerp(a.r, b.r, m), s.color.g * mathf::Lerp(a.g, b.g, m),
                       s.color.b * mathf::Lerp(a.b, b.b, m), s.color.a * mathf::Lerp(a.a, b.a, m)};
            break;
        }
        case TrackProperty::Visible:
            s.visible = v >= 0.5f ? 1 : 0;
            break;
    }
}

}  // namespace

void Animator::SetController(ControllerPtr controller) {
    // Must run while the old parts are still bound, because Bind clears them and their offsets
    // could no longer be taken back.
    ApplyNeutral();
    controller_ = std::move(controller);
    Bind();
    state_ = -1;
    if (controller_ != nullptr) Enter(controller_->DefaultStateIndex(), 0.0f);
    Apply();
}

// Lays out `block_` as a pair per state (where its counts start, its next state), one rest flag
// per part, then per state a count for each part followed by its track indexes. With 2 states and
// 3 parts the pairs fill 0 to 3, the flags 4 to 6, and the first state's counts start at 7; if it
// has 4 tracks, the second's start at 14.
void Animator::Bind() {
    parts_.clear();
    block_.clear();
    restAt_ = 0;
    restState_ = -1;
    if (controller_ == nullptr) return;
    const std::vector<AnimatorState>& states = controller_->states;
    // For each state, for each track of its clip: the index in parts_.
    std::vector<std::vector<int>> trackPart(states.size());
    for (std::size_t s = 0; s < states.size(); ++s) {
        for (const AnimationTrack& track : states[s].clip.tracks) {
            int index = -1;
            // One entry per distinct path, shared by all states, so a part keeps its index when
            // the state changes.
            for (std::size_t p = 0; p < parts_.size() && index < 0; ++p) {
                if (parts_[p].path() == track.part) index = static_cast<int>(p);
            }
            if (index < 0) {
                index = static_cast<int>(parts_.size());
                parts_.emplace_back(track.part);
            }
            parts_[index].Use(track.property);
            trackPart[s].push_back(index);
        }
    }
    const std::size_t partCount = parts_.size();
    // Zero flags mean "not at rest", so each part gets a neutral pass before it is skipped.
    block_.assign(2 * states.size() + partCount, 0);
    for (std::size_t s = 0; s < states.size(); ++s) {
        block_[2 * s] = static_cast<std::int32_t>(block_.size());
        // Resolved once here; -1 marks a state with no successor, which Advance holds at its end.
        block_[2 * s + 1] = states[s].next.empty() ? -1 : controller_->FindState(states[s].next);
        const std::vector<int>& parts = trackPart[s];
        for (std::size_t p = 0; p < partCount; ++p) {
            block_.push_back(static_cast<std::int32_t>(std::count(parts.begin(), parts.end(), p)));
        }
        // Grouped by part so Apply can read the indexes in one forward pass. Within a part the
        // clip's track order is kept, which decides between several Visible tracks.
        for (std::size_t p = 0; p < partCount; ++p) {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (parts[i] == static_cast<int>(p)) block_.push_back(static_cast<std::int32_t>(i));
            }
        }
    }
    restAt_ = 2 * states.size();
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    if (controller_ == nullptr) return false;
    const int state = controller_->FindState(stateName);
    // An unknown name leaves the current state playing.
    if (state < 0) return false;
    const float length = controller_->states[state].clip.length;
    Enter(state, 0.0f);
    if (normalizedTime > 0.0f) Advance(normalizedTime * length);
    Apply();
    return true;
}

bool Animator::SetTrigger(std::string_view trigger) {
    if (controller_ == nullptr) return false;
    // The target depends on the current state as well as the trigger; a negative one changes
    // nothing.
    const int target = controller_->TriggerTarget(trigger, state_);
    if (target < 0) return false;
    Enter(target, 0.0f);
    Apply();
    return true;
}

std::string_view Animator::currentStateName() const {
    if (controller_ == nullptr || state_ < 0) return {};
    return controller_->states[state_].name;
}

float Animator::normalizedTime() const {
    if (controller_ == nullptr || state_ < 0) return 0.0f;
    const float length = controller_->states[state_].clip.length;
    if (!(length > 0.0f)) return 1.0f;
    // Whole loops plus the fraction of the current one: 5 s into a 2 s loop gives 2.5.
    return static_cast<float>(loops_) + time_ / length;
}

bool Animator::isHolding() const {
    if (controller_ == nullptr || state_ < 0) return false;
    const AnimatorState& s = controller_->states[state_];
    return !s.loop && time_ >= s.clip.length;
}

void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    loops_ = 0;
}

void Animator::Advance(float seconds) {
    if (controller_ == nullptr || state_ < 0) return;
    const auto& states = controller_->states;
    // Never steps back: a negative speed freezes the clip.
    time_ += std::max(0.0f, seconds * speed * states[state_].speed);
    // Each hop ends a state played once; a chain of zero-length states must still end.
    for (std::size_t hops = 0; hops <= states.size(); ++hops) {
        const AnimatorState& s = states[state_];
        const float length = s.clip.length;
        if (s.loop) {
            if (length > 0.0f && time_ >= length) {
                // A long frame can span several loops: with length 0.5 and time 1.3, two loops are
                // counted and 0.3 remains.
                const float cycles = std::floor(time_ / length);
                loops_ += static_cast<int>(cycles);
                time_ -= cycles * length;
            } else if (!(length > 0.0f)) {
                time_ = 0.0f;
            }
            break;
        }
        if (time_ < length) break;
        const int next = block_[2 * state_ + 1];
        if (next < 0) {
            // No successor: time stays at the end, so the last pose holds.
            time_ = std::max(0.0f, length);
            break;
        }
        const float left = time_ - length;
        Enter(next, 0.0f);
        // The surplus is in the old state's clip time, so it is rescaled to the new state's speed:
        // 0.2 left at speed 2 becomes 0.05 at speed 0.5. The floor on the divisor avoids dividing
        // by zero.
        time_ = left * states[next].speed / std::max(s.speed, 1e-6f);
    }
    Apply();
}

void Animator::Update() {
    if (controller_ == nullptr || state_ < 0) return;
    World& w = world();
    // Only loops rest; a state that plays once runs to its end even now.
    if (w.ambientRest() && controller_->states[state_].loop) {
        // Settle on the loop's first pose (eyes open, no sway) rather than
        // freezing mid-blink, then ask for no more frames until play resumes.
        if (!resting_) {
            resting_ = true;
            time_ = 0.0f;
            Apply();
            w.RequestRedraw();
        }
        return;
    }
    // Cleared on each normal frame, so the next rest settles on the first pose again.
    resting_ = false;
    const Time& t = w.time();
    Advance(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
    if (isHolding()) return;
    // Looked up again, since Advance may have entered another state.
    if (controller_->states[state_].loop) {
        w.RequestAmbientRedraw();
    } else {
        w.RequestRedraw();
    }
}

void Animator::Apply() {
    GameObject& root = gameObject();
    const PoseSample neutral;
    const std::size_t partCount = parts_.size();
    // Locals, so the calls below do not make the compiler read them again.
    std::int32_t* const rest = block_.data() + restAt_;
    if (controller_ == nullptr || state_ < 0) {
        for (std::size_t p = 0; p < partCount; ++p) {
            if (rest[p] == 0) ApplyNeutralPart(p, root, neutral);
        }
        return;
    }
    const AnimationTrack* const tracks = controller_->states[state_].clip.tracks.data();
    const float time = time_;
    const std::int32_t* const counts = block_.data() + block_[2 * state_];
    const std::int32_t* track = counts + partCount;
    if (state_ != restState_) {
        // The parts this state drives are not at rest from now on; the first
        // neutral frame after it finds them so again.
        for (std::size_t p = 0; p < partCount; ++p) {
            if (counts[p] > 0) rest[p] = 0;
        }
        restState_ = state_;
    }
    // The driven parts' objects are asked for all at once, so that after a
    // drawn frame their cache misses overlap instead of coming one by one.
    // Only parts still known to be there: after a rebuild the old ones are freed.
    const std::uint64_t structure = root.world().structureVersion();
    for (std::size_t p = 0; p < partCount; ++p) {
        if (counts[p] == 0) continue;
        if (const GameObject* target = parts_[p].Cached(structure)) {
            Prefetch(&target->transform(), 2);
        }
    }
    for (std::size_t p = 0; p < partCount; ++p) {
        const std::int32_t n = counts[p];
        if (n == 0) {
            // A part this clip leaves alone, already given back to the game's
            // own values, is not visited (a flying bird's body, its closed eye).
            if (rest[p] == 0) ApplyNeutralPart(p, root, neutral);
            continue;
        }
        PoseSample sample;
        for (std::int32_t i = 0; i < n; ++i) AddToSample(sample, tracks[*track++], time);
        parts_[p].Apply(root, sample, true);
    }
}

void Animator::ApplyNeutralPart(std::size_t p, GameObject& root, const PoseSample& neutral) {
    PartPose& part = parts_[p];
    part.Apply(root, neutral, false);
    // A part not yet at rest keeps a 0 and is tried again at the next Apply.
    block_[restAt_ + p] = part.atRest() ? 1 : 0;
}

// Ignores the rest flags and resets each bound part, whatever state was playing.
void Animator::ApplyNeutral() {
    const PoseSample neutral;
    for (std::size_t p = 0; p < parts_.size(); ++p) ApplyNeutralPart(p, gameObject(), neutral);
}

}  // namespace engine
