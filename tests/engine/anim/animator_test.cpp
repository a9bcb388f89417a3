// The animation state machine: default state, triggers, states played once and
// their next state, controller swaps, normalised time, and how clips layer over
// the game's own changes to an object and its parts.

#include <gtest/gtest.h>

#include <tuple>

#include "engine/anim/animator.h"
#include "engine/anim/track_builders.h"
#include "engine/sprite_renderer.h"
#include "engine/world_fixture.h"

namespace engine::testing {
namespace {

AnimatorState State(std::string name, float length, bool loop, std::string next = {}) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip.length = length;
    s.loop = loop;
    s.next = std::move(next);
    return s;
}

// A bird rig's machine: "idle 1" breathing (default), "fly" flapping the wing,
// "landing" a squash then back to idle.
ControllerPtr BirdController() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState idle = State("idle 1", 2.0f, true);
    idle.clip.Add(tracks::Oscillation("", TrackProperty::Scale, 0.05f, 2.0f, 2.0f, 1.0f));
    idle.clip.Add(tracks::Blink("eye_closed", 2.0f, 0.2f, 2.0f));
    AnimatorState fly = State("fly", 0.3f, true);
    fly.clip.Add(tracks::Oscillation("wing", TrackProperty::Rotation, 40.0f, 0.3f, 0.3f));
    AnimatorState landing = State("landing", 0.25f, false, "idle 1");
    tracks::Squash(landing.clip, "", 0.2f, 0.25f);
    c->AddState(std::move(idle)).AddState(std::move(fly)).AddState(std::move(landing));
    c->AddAnyStateTransition("fly", "fly");
    c->AddTransition("landing", "fly", "landing");
    return c;
}

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        bird = world.CreateObject("bird");
        wing = world.CreateObject("wing", &bird->transform());
        eye = world.CreateObject("eye_closed", &bird->transform());
        eye->SetActive(false);
        animator = bird->AddComponent<Animator>();
    }

    GameObject* bird = nullptr;
    GameObject* wing = nullptr;
    GameObject* eye = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EntersTheDefaultStateAndAdvancesWithScaledTime) {
    auto c = std::make_shared<AnimatorController>(*BirdController());
    c->defaultState = "fly";
    animator->SetController(c);
    EXPECT_EQ(animator->currentStateName(), "fly");
    world.time().SetTimeScale(0.5f);
    RunFrames(9);  // 0.15 s real, 0.075 s scaled: a quarter of the 0.3 s beat
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3);
    EXPECT_NEAR(wing->transform().localRotation(), 40.0f, 0.5f);
    animator->useUnscaledTime = true;
    RunFrames(9);
    EXPECT_NEAR(animator->normalizedTime(), 0.75f, 1e-3);
}

TEST_F(AnimatorTest, LoopsCountInTheNormalisedTime) {
    animator->SetController(BirdController());
    EXPECT_EQ(animator->currentStateName(), "idle 1");
    animator->Advance(5.0f);  // two and a half breaths
    EXPECT_EQ(animator->currentStateName(), "idle 1");
    EXPECT_NEAR(animator->normalizedTime(), 2.5f, 1e-4);
    EXPECT_NEAR(animator->stateTime(), 1.0f, 1e-4);
}

TEST_F(AnimatorTest, TriggersFollowTheirTransitionsAndOthersAreDropped) {
    animator->SetController(BirdController());
    EXPECT_FALSE(animator->SetTrigger("landing"));  // only from "fly"
    EXPECT_EQ(animator->currentStateName(), "idle 1");
    EXPECT_FALSE(animator->SetTrigger("no such trigger"));
    EXPECT_TRUE(animator->SetTrigger("fly"));
    EXPECT_EQ(animator->currentStateName(), "fly");
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    EXPECT_TRUE(animator->SetTrigger("landing"));
    EXPECT_EQ(animator->currentStateName(), "landing");
}

TEST_F(AnimatorTest, AStatePlayedOnceGoesToItsNextStateWithTheTimeLeftOver) {
    animator->SetController(BirdController());
    animator->SetTrigger("fly");
    animator->SetTrigger("landing");
    animator->Advance(0.2f);
    EXPECT_EQ(animator->currentStateName(), "landing");
    EXPECT_NEAR(animator->normalizedTime(), 0.8f, 1e-4);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->currentStateName(), "idle 1");
    EXPECT_NEAR(animator->stateTime(), 0.05f, 1e-4);
    // The squash is off again: idle breathing is all that scales the bird now.
    EXPECT_NEAR(bird->transform().localScale().y, 1.0f + 0.05f * std::sin(2 * mathf::kPi * 0.025f),
                1e-3);
}

TEST_F(AnimatorTest, AStatePlayedOnceWithoutNextHoldsItsLastPose) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState rise = State("rise", 0.5f, false);
    rise.clip.Add(tracks::Ease("", TrackProperty::PositionY, 0.0f, 2.0f, 0.5f));
    c->AddState(std::move(rise));
    animator->SetController(c);
    RunFrames(60);
    EXPECT_EQ(animator->currentStateName(), "rise");
    EXPECT_TRUE(animator->isHolding());
    EXPECT_EQ(animator->normalizedTime(), 1.0f);
    EXPECT_NEAR(bird->transform().localPosition().y, 2.0f, 1e-5);
}

TEST_F(AnimatorTest, RungFromAnimationBackToAnimation) {
    // A bough visual: a gentle sway; "rung" shakes it once, then it sways again.
    auto c = std::make_shared<AnimatorController>();
    AnimatorState sway = State("animation", 3.0f, true);
    sway.clip.Add(tracks::Oscillation("", TrackProperty::Rotation, 2.0f, 3.0f, 3.0f));
    AnimatorState rung = State("rung", 0.6f, false, "animation");
    rung.clip.Add(tracks::DampedBounce("", TrackProperty::Rotation, 8.0f, 4.0f, 5.0f, 0.6f));
    c->AddState(std::move(sway)).AddState(std::move(rung));
    c->AddTransition("rung", "animation", "rung");
    animator->SetController(c);
    animator->Advance(1.0f);
    EXPECT_TRUE(animator->SetTrigger("rung"));
    EXPECT_EQ(animator->currentStateName(), "rung");
    animator->Advance(0.7f);
    EXPECT_EQ(animator->currentStateName(), "animation");
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-4);
    EXPECT_NEAR(bird->transform().localRotation(), 2.0f * std::sin(2 * mathf::kPi * 0.1f / 3.0f),
                0.05f);
}

TEST_F(AnimatorTest, PlayByNameAndUnknownStatesChangeNothing) {
    animator->SetController(BirdController());
    EXPECT_TRUE(animator->Play("fly", 0.5f));
    EXPECT_EQ(animator->currentStateName(), "fly");
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5);
    EXPECT_FALSE(animator->Play("swim"));
    EXPECT_EQ(animator->currentStateName(), "fly");
    Animator* bare = world.CreateObject("bare")->AddComponent<Animator>();
    EXPECT_FALSE(bare->Play("fly"));
    EXPECT_FALSE(bare->SetTrigger("fly"));
    EXPECT_EQ(bare->currentStateName(), "");
}

TEST_F(AnimatorTest, SwappingTheControllerTakesTheOldPoseOffAndEntersTheNewDefault) {
    animator->SetController(BirdController());
    animator->Play("fly", 0.25f);
    ASSERT_NEAR(wing->transform().localRotation(), 40.0f, 0.5f);
    auto other = std::make_shared<AnimatorController>();
    other->name = "bough/gold";
    AnimatorState still = State("animation", 1.0f, true);
    still.clip.Add(tracks::Ease("", TrackProperty::PositionX, 0.0f, 1.0f, 1.0f));
    other->AddState(std::move(still));
    animator->SetController(other);
    EXPECT_EQ(animator->controller()->name, "bough/gold");
    EXPECT_EQ(animator->currentStateName(), "animation");
    EXPECT_EQ(wing->transform().localRotation(), 0.0f);
    animator->SetController(nullptr);
    EXPECT_EQ(animator->currentStateName(), "");
    EXPECT_EQ(bird->transform().localPosition().x, 0.0f);
}

TEST_F(AnimatorTest, TracksLayerOverWhatTheGameSetsMeanwhile) {
    animator->SetController(BirdController());
    animator->Play("landing", 0.35f);  // the deepest point of the squash
    // The flight moves and flips the bird while its clip squashes it.
    bird->transform().SetLocalPosition({3.0f, 1.0f, 0.0f});
    Vector3 s = bird->transform().localScale();
    bird->transform().SetLocalScale({-s.x, s.y, s.z});
    animator->Advance(0.0f);
    EXPECT_LT(bird->transform().localScale().x, -1.0f);  // still flipped, still widened
    animator->Advance(0.2f);                             // landing over, back to idle
    animator->Play("fly");
    animator->Advance(0.3f);
    EXPECT_NEAR(bird->transform().localScale().x, -1.0f, 1e-5);
    EXPECT_NEAR(bird->transform().localScale().y, 1.0f, 1e-5);
    EXPECT_EQ(bird->transform().localPosition(), Vector3(3.0f, 1.0f, 0.0f));
}

TEST_F(AnimatorTest, TracksOfOnePartCombineWhereverTheClipListsThem) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState mix = State("mix", 1.0f, false);
    mix.clip.Add(tracks::Ease("wing", TrackProperty::Rotation, 0.0f, 10.0f, 1.0f));
    mix.clip.Add(tracks::Ease("", TrackProperty::PositionX, 0.0f, 2.0f, 1.0f));
    mix.clip.Add({"wing", TrackProperty::Rotation, AnimationCurve::Constant(5.0f)});
    mix.clip.Add({"", TrackProperty::Scale, AnimationCurve::Constant(2.0f)});
    mix.clip.Add({"wing", TrackProperty::ScaleY, AnimationCurve::Constant(3.0f)});
    mix.clip.Add({"", TrackProperty::ScaleX, AnimationCurve::Constant(0.5f)});
    c->AddState(std::move(mix));
    animator->SetController(c);
    animator->Advance(1.0f);
    EXPECT_FLOAT_EQ(wing->transform().localRotation(), 15.0f);
    EXPECT_EQ(wing->transform().localScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_FLOAT_EQ(bird->transform().localPosition().x, 2.0f);
    EXPECT_EQ(bird->transform().localRotation(), 0.0f);
    EXPECT_EQ(bird->transform().localScale(), Vector3(1.0f, 2.0f, 1.0f));
}

TEST_F(AnimatorTest, ABlinkShowsTheClosedEyeAndGivesItBackAfterwards) {
    animator->SetController(BirdController());
    animator->Advance(1.7f);
    EXPECT_FALSE(eye->activeSelf());
    animator->Advance(0.2f);  // 1.9 s: eyes closed
    EXPECT_TRUE(eye->activeSelf());
    animator->SetTrigger("fly");  // no blink track in "fly"
    EXPECT_FALSE(eye->activeSelf());
}

// A part a clip leaves alone is skipped once it is back at rest; driven again
// by a later state, it must be given back again when that state ends.
TEST_F(AnimatorTest, APartDrivenAgainIsGivenBackAgain) {
    animator->SetController(BirdController());
    for (int round = 0; round < 2; ++round) {
        animator->Play("fly", 0.25f);  // the wing raised
        EXPECT_GT(wing->transform().localRotation(), 30.0f) << "round " << round;
        animator->Play("idle 1");
        animator->Advance(0.1f);
        EXPECT_EQ(wing->transform().localRotation(), 0.0f) << "round " << round;
    }
    // The game turns the resting wing; the idle clip keeps off it.
    wing->transform().SetLocalRotation(12.0f);
    animator->Advance(0.1f);
    EXPECT_EQ(wing->transform().localRotation(), 12.0f);
}

TEST_F(AnimatorTest, TintMultipliesTheSpriteColourAndAPartBuiltLaterIsFound) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState flash = State("flash", 1.0f, false);
    AnimationTrack tint;
    tint.part = "body";
    tint.property = TrackProperty::Tint;
    tint.curve = AnimationCurve::Linear(0, 0, 1, 1);
    tint.tintFrom = Color::White();
    tint.tintTo = {1.0f, 0.5f, 0.0f, 1.0f};
    flash.clip.Add(tint);
    flash.clip.Add(tracks::Ease("body", TrackProperty::Alpha, 1.0f, 0.0f, 1.0f));
    c->AddState(std::move(flash));
    animator->SetController(c);  // before the part exists, as a template builds it
    SpriteRenderer* body =
        world.CreateObject("body", &bird->transform())->AddComponent<SpriteRenderer>();
    body->color = {0.5f, 1.0f, 1.0f, 1.0f};
    animator->Advance(0.5f);
    EXPECT_NEAR(body->color.r, 0.5f, 1e-5);
    EXPECT_NEAR(body->color.g, 0.75f, 1e-5);
    EXPECT_NEAR(body->color.b, 0.5f, 1e-5);
    EXPECT_NEAR(body->color.a, 0.5f, 1e-5);
    animator->Advance(0.5f);
    EXPECT_NEAR(body->color.a, 0.0f, 1e-5);
    // A highlight sets the colour while fully faded: that becomes the new base.
    body->color = Color::White();
    animator->Play("flash");
    EXPECT_EQ(body->color, Color::White());
}

TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
    animator->SetController(BirdController());
    bird->SetActive(false);
    RunFrames(30);
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    bird->SetActive(true);
    RunFrames(30);
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-3);
}

// The part found once is reused until the world's objects or components change:
// then a colour receiver added later, and a rebuilt part under the old name, are
// what the clip drives (never the destroyed part).
TEST_F(AnimatorTest, AColourReceiverAddedLaterAndARebuiltPartAreDriven) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState fade = State("fade", 1.0f, true);
    for (auto [property, from, to] : {std::tuple{TrackProperty::Alpha, 1.0f, 0.0f},
                                      std::tuple{TrackProperty::PositionX, 0.0f, 1.0f}}) {
        AnimationTrack track;
        track.part = "body";
        track.property = property;
        track.curve = AnimationCurve::Linear(0, from, 1, to);
        fade.clip.Add(track);
    }
    c->AddState(std::move(fade));
    GameObject* body = world.CreateObject("body", &bird->transform());
    animator->SetController(c);
    animator->Advance(0.25f);
    EXPECT_NEAR(body->transform().localPosition().x, 0.25f, 1e-5);

    SpriteRenderer* sprite = body->AddComponent<SpriteRenderer>();
    animator->Advance(0.25f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5);

    world.Destroy(body);
    GameObject* rebuilt = world.CreateObject("body", &bird->transform());
    SpriteRenderer* rebuiltSprite = rebuilt->AddComponent<SpriteRenderer>();
    RunFrames(1);  // the old part goes; the clip has moved on by a frame
    animator->Advance(0.25f - 1.0f / 60.0f);
    EXPECT_NEAR(rebuiltSprite->color.a, 0.25f, 1e-4);
    EXPECT_NEAR(rebuilt->transform().localPosition().x, 0.75f, 1e-4);
}

// A rig rebuilt while its animator sleeps (a bough skin changed on a slot not
// in use): the old parts are freed at the end of that frame, and when the slot
// comes back the animator must reach only the new parts, never the freed ones
// (the sanitizer build catches any touch of them).
TEST_F(AnimatorTest, ARigRebuiltWhileTheAnimatorSleepsIsDrivenWithoutTouchingTheOldParts) {
    animator->SetController(BirdController());
    animator->Play("fly", 0.25f);
    ASSERT_GT(wing->transform().localRotation(), 30.0f);
    bird->SetActive(false);
    wing->SetName("");
    world.Destroy(wing);
    GameObject* rebuilt = world.CreateObject("wing", &bird->transform());
    RunFrames(2);  // the old wing is gone
    bird->SetActive(true);
    RunFrames(1);
    EXPECT_NE(rebuilt->transform().localRotation(), 0.0f);
    animator->Play("fly", 0.25f);
    EXPECT_GT(rebuilt->transform().localRotation(), 30.0f);
}

}  // namespace
}  // namespace engine::testing
