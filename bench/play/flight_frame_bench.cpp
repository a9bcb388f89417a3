// Frame cost of the playing board with every bird in the air: twelve full
// boughs, 48 birds flying bough to bough at once, headless (the null render
// backend). Each bird carries an animator playing a two-part flapping clip,
// as the real rigs do. Target: at most 50 us per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/frame_clock.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/material_override.h"
#include "play/rig_renderer.h"

namespace {

constexpr int kBoughs = 12;
constexpr int kPerches = 4;

engine::AnimationTrack Track(const char* part, engine::TrackProperty property, float from,
                             float to) {
    engine::AnimationTrack track;
    track.part = part;
    track.property = property;
    track.curve = engine::AnimationCurve::EaseInOut(0.0f, from, 0.24f, to);
    return track;
}

engine::ControllerPtr FlapController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState fly;
    fly.name = "fly";
    fly.clip.length = 0.24f;
    fly.clip.Add(Track("wing", engine::TrackProperty::Rotation, 10.0f, -65.0f));
    fly.clip.Add(Track("body", engine::TrackProperty::ScaleY, 1.0f, 0.9f));
    engine::AnimatorState idle;
    idle.name = "idle 1";
    controller->AddState(idle).AddState(fly);
    controller->AddAnyStateTransition("fly", "fly");
    return controller;
}

class Board {
public:
    Board() {
        engine::BuildScope scope(world);
        world.CreateObject("out_screen");
        const engine::ControllerPtr flap = FlapController();
        for (int b = 0; b < kBoughs; ++b) {
            const float side = b % 2 == 0 ? -1.0f : 1.0f;
            engine::GameObject* root = world.CreateObject("bough");
            root->transform().SetPosition({side * 2.0f, 3.5f - 1.3f * static_cast<float>(b / 2)});
            engine::GameObject* boughObject = world.CreateObject("b", &root->transform());
            auto* bough = boughObject->AddComponent<play::BoughController>();
            bough->boughID = b;
            bough->parts.root = root;
            for (int k = 0; k < kPerches; ++k) {
                engine::GameObject* perch =
                    world.CreateObject("Slot" + std::to_string(k + 1), &boughObject->transform());
                perch->transform().SetLocalPosition({side * (-0.9f + 0.45f * k), 0.0f, 0.0f});
                perches.push_back(&perch->transform());
                bough->parts.perches[static_cast<std::size_t>(k)] = &perch->transform();
                birds.push_back(MakeBird(perch, flap));
            }
            world.CreateObject("shadow", &root->transform());
            bough->parts.visual = world.CreateObject("visual", &root->transform());
            bough->parts.effect = world.CreateObject("burst", &root->transform());
            bough->parts.effect->SetActive(false);
        }
    }

    // Every bird to the same perch of the next bough, none with the last-bird
    // mark, so the flights end without completion or dead-end checks.
    void LaunchAll() {
        for (std::size_t i = 0; i < birds.size(); ++i) {
            engine::Transform* perch = birds[i]->transform().parent();
            const std::size_t at = static_cast<std::size_t>(
                std::find(perches.begin(), perches.end(), perch) - perches.begin());
            birds[i]->Move(perches[(at + kPerches) % perches.size()], false);
        }
    }

    void Tick() { world.Tick(clock.NextDeltaMicros()); }

    engine::World world;

private:
    play::BirdController* MakeBird(engine::GameObject* perch, const engine::ControllerPtr& flap) {
        engine::GameObject* bird = world.CreateObject("bird", &perch->transform());
        auto* controller = bird->AddComponent<play::BirdController>();
        controller->curve = engine::AnimationCurve::BirdFlight();
        bird->AddComponent<play::RigRenderer>();
        for (const char* part : {"body", "wing"}) {
            world.CreateObject(part, &bird->transform())->AddComponent<engine::SpriteRenderer>();
        }
        bird->AddComponent<play::MaterialOverride>()->SetEnabled(false);
        bird->AddComponent<engine::Animator>()->SetController(flap);
        return controller;
    }

    engine::FixedStepClock clock{60};
    std::vector<play::BirdController*> birds;
    std::vector<engine::Transform*> perches;
};

// One frame with all 48 birds in flight (past their 0.1 s pause, before they
// settle); the launches happen outside the timed part.
void BM_FrameWithEveryBirdFlying(benchmark::State& state) {
    Board board;
    board.Tick();  // starts the components
    int framesInFlight = 0;
    for (auto _ : state) {
        if (framesInFlight == 0) {
            state.PauseTiming();
            while (play::BirdController::numBirdFlying > 0) board.Tick();  // last round lands
            board.LaunchAll();
            for (int i = 0; i < 7; ++i) board.Tick();  // through the take-off pause
            framesInFlight = 40;  // the shortest flight and settle last 58 frames
            state.ResumeTiming();
        }
        board.Tick();
        --framesInFlight;
        if (play::BirdController::numBirdFlying != 48) {
            state.SkipWithError(
                ("birds flying: " + std::to_string(play::BirdController::numBirdFlying)).c_str());
            break;
        }
    }
    play::BoughController::currentDesBough.reset();
    play::BirdController::numBirdFlying = 0;
}
BENCHMARK(BM_FrameWithEveryBirdFlying)->Unit(benchmark::kMicrosecond);

// The same board at rest, as the floor the flights add to.
void BM_FrameAtRest(benchmark::State& state) {
    Board board;
    for (int i = 0; i < 90; ++i) board.Tick();
    for (auto _ : state) board.Tick();
}
BENCHMARK(BM_FrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
