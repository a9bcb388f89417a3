// The board components on the authored GamePlay scene and the shipped level
// document: a tap move plays out on the real slots, templates and collaborators.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/camera.h"
#include "engine/frame_clock.h"
#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "model/level_refs.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "scenes/scene_registry.h"
#include "services/app_lovin_initializer.h"
#include "services/audio_manager.h"
#include "services/dont_destroy_services.h"
#include "services/log_event_manager.h"
#include "services/wait_for_inters.h"
#include "state/preferences.h"
#include "support/class_wide_state.h"
#include "ui/ui_manager.h"

namespace play::testing {
namespace {

class GamePlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override { test_support::ResetGame(); }
    void TearDown() override {
        world.reset();
        test_support::ResetGame();
    }

    void Load(int level, engine::ScreenSize screen = {1080, 1920}) {
        world->SetScreenSize(screen);
        state::Write(prefs, state::Keys::currentLevel, level);
        state::Write(prefs, state::Keys::darkTheme, false);
        scenes::SceneConfig config;
        config.assetDir = PLUMORA_ASSET_DIR;
        config.prefs = &prefs;
        std::string error;
        ASSERT_TRUE(scenes::RegisterScenes(*world, config, error)) << error;
        world->scenes().LoadScene("GamePlay");
        RunSeconds(1.5);  // the entry flights
    }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            world->Tick(clock.NextDeltaMicros());
        }
    }
    BoughController* Bough(int boughID) const {
        const auto& column =
            boughID % 2 == 0 ? LoadLevel::instance->boughLeft : LoadLevel::instance->boughRight;
        return column.at(static_cast<std::size_t>(boughID / 2))->GetComponent<BoughController>();
    }
    // On the bough's collider, a little above its axis where the perches are.
    void Tap(int boughID) {
        const engine::Transform* root = Bough(boughID)->transform().parent();
        const engine::Vector3 point = root->position() + engine::Vector3(0.0f, 0.3f, 0.0f);
        const engine::Vector2 screen = world->mainCamera()->WorldToScreen(point);
        world->input().PushPointerDown(screen);
        RunSeconds(1.0 / 60);
        world->input().PushPointerUp(screen);
        RunSeconds(1.0 / 60);
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::FixedStepClock clock{60};
    engine::MemoryPreferenceStore prefs;
};

TEST_F(GamePlaySceneTest, ARunMovedOntoAnEmptyBoughLandsAndUndoTakesItBack) {
    Load(7);
    LoadLevel* level = LoadLevel::instance;
    ASSERT_NE(level, nullptr);
    int source = -1;
    int empty = -1;
    // Takes the first occupied and the first empty bough instead of fixed ids, so the test does
    // not hang on how the level is laid out. Birds fill from perch 0, so -1 there means an empty
    // row.
    for (int id = 0; id < level->numBough; ++id) {
        const auto& row = model::LevelRefs::map[static_cast<std::size_t>(id)];
        if (row[0] == -1 && empty < 0) empty = id;
        if (row[0] != -1 && source < 0) source = id;
    }
    ASSERT_GE(source, 0);
    ASSERT_GE(empty, 0);
    const std::string before = model::LevelRefs::ToString();
    // Called for its side effect: it updates numBirdInTop and topBirdType, which are read next.
    Bough(source)->GetTopBird();
    const int run = Bough(source)->numBirdInTop;
    const int code = Bough(source)->topBirdType;

    Tap(source);
    ASSERT_EQ(GameManager::instance->firstBough, Bough(source));
    Tap(empty);
    ASSERT_EQ(level->Steps().size(), 1u);
    // An empty bough has room for all four birds, so the whole run must move.
    EXPECT_EQ(level->Steps()[0].NumBirdToTransfer(), run);
    RunSeconds(3.0);
    EXPECT_EQ(BirdController::numBirdFlying, 0);
    for (int perch = 0; perch < run; ++perch) {
        BirdController* bird = Bough(empty)->BirdOn(perch);
        ASSERT_NE(bird, nullptr) << perch;
        EXPECT_EQ(bird->GetBirdType(), code);
        EXPECT_EQ(bird->SortingOrder(), perch + 2);
    }

    level->UndoMove();
    RunSeconds(3.0);
    // The map text must match the snapshot taken before the first tap, so undo has to restore
    // every row and not just the two boughs involved.
    EXPECT_EQ(model::LevelRefs::ToString(), before);
    EXPECT_EQ(Bough(empty)->BirdOn(0), nullptr);
    EXPECT_TRUE(level->Steps().empty());
}

// Every corner of the hand's picture, as drawn, falls on the screen.
::testing::AssertionResult HandOnScreen(engine::World& world) {
    const engine::GameObject* hand = LoadLevel::instance->Hand();
    if (hand == nullptr) return ::testing::AssertionFailure() << "no hand";
    const engine::Transform& picture = *hand->transform().GetChild(0);
    const auto* sprite = picture.gameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return ::testing::AssertionFailure() << "the hand draws nothing";
    const float radians = picture.rotation() * std::numbers::pi_v<float> / 180.0f;
    const engine::ScreenSize screen = world.screen();
    for (const float sx : {-0.5f, 0.5f}) {
        for (const float sy : {-0.5f, 0.5f}) {
            const float x = sx * sprite->size.x * picture.lossyScale().x;
            const float y = sy * sprite->size.y * picture.lossyScale().y;
            const engine::Vector3 corner =
                picture.position() + engine::Vector3(x * std::cos(radians) - y * std::sin(radians),
                                                     x * std::sin(radians) + y * std::cos(radians));
            const engine::Vector2 px = world.mainCamera()->WorldToScreen(corner);
            if (px.x < -0.5f || px.y < -0.5f || px.x > static_cast<float>(screen.width) + 0.5f ||
                px.y > static_cast<float>(screen.height) + 0.5f) {
                return ::testing::AssertionFailure()
                       << "a corner of the hand is drawn at (" << px.x << ", " << px.y << ") on a "
                       << screen.width << "x" << screen.height << " screen";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class HandInViewTest : public GamePlaySceneTest,
                       public ::testing::WithParamInterface<engine::ScreenSize> {};

// Level 3 as shipped: its first move may leave no move at all. The hand that
// the lesson put on undo stays there, on the screen.
TEST_P(HandInViewTest, LevelThreesDeadEndKeepsTheUndoLessonsHandOnTheScreen) {
    Load(3, GetParam());
    LoadLevel* level = LoadLevel::instance;
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(model::LevelRefs::ToString().rfind("[0, 1, 0, 0], [2, 2, 1, 0], [1, 2, 2, 1]", 0), 0u)
        << model::LevelRefs::ToString();
    Tap(2);
    Tap(3);
    RunSeconds(3.0);
    ASSERT_EQ(level->Steps().size(), 1u);
    ASSERT_NE(level->Hand(), nullptr);
    EXPECT_EQ(level->Hand()->transform().parent(), &level->undoButton.button->transform());
    EXPECT_TRUE(HandOnScreen(*world));
    // The hint's glide to undo (level 3's lesson) ends on the screen too.
    level->MoveHand(model::BoosterButton::undo);
    RunSeconds(0.5);
    EXPECT_TRUE(HandOnScreen(*world));
}

// Where the dead-end detector points once the extra bough is used: the
// restart button of the bottom row, with the hand still its child.
TEST_P(HandInViewTest, TheDeadEndHandOnTheRestartButtonIsOnTheScreen) {
    Load(7, GetParam());
    LoadLevel* level = LoadLevel::instance;
    ASSERT_NE(level, nullptr);
    for (const model::HandPlacement& placement :
         {model::HandPlacement{model::BoosterButton::reload, -0.75f, false, 0.0f},
          model::HandPlacement{model::BoosterButton::addBough, 0.75f, true, -40.0f}}) {
        level->PlaceHand(placement);
        ASSERT_NE(level->Hand(), nullptr);
        EXPECT_TRUE(level->HandOn(placement.button));
        EXPECT_TRUE(HandOnScreen(*world));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HandInViewTest,
                         ::testing::Values(engine::ScreenSize{1080, 1920},
                                           engine::ScreenSize{1080, 2400},
                                           engine::ScreenSize{1440, 2160}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace play::testing
