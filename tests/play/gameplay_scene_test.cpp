// The board components on the authored GamePlay scene and the shipped level
// document: a tap move plays out on the real slots, templates and collaborators.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/frame_clock.h"
#include "engine/game_object.h"
#include "engine/preference_store.h"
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
#include "ui/ui_manager.h"

namespace play::testing {
namespace {

// These statics outlive a world, so values from one test would reach the next. A new static
// instance or counter used by the scene belongs in this list too.
void ResetEveryInstance() {
    LoadLevel::instance = nullptr;
    GameManager::instance = nullptr;
    BoughController::currentDesBough.reset();
    BoughController::currentBoughType = 0;
    BirdController::numBirdFlying = 0;
    ui::UIManager::instance = nullptr;
    services::AppLovinInitializer::instance = nullptr;
    services::AudioManager::instance = nullptr;
    services::LogEventManager::instance = nullptr;
    services::WaitForInters::instance = nullptr;
    services::DontDestroyServices::instance = nullptr;
    model::LevelRefs::Reset();
}

class GamePlaySceneTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEveryInstance(); }
    void TearDown() override {
        // The world goes first, while prefs, which it was given by pointer, still exists. Clearing
        // the statics afterwards also wipes anything set while the components were being
        // destroyed.
        world.reset();
        ResetEveryInstance();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test, which is why the test checks
    // LoadLevel::instance again.
    void Load(int level) {
        // Both preferences must be in the store before LoadScene, since the scene takes its level
        // from there.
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
        // Adding 0.5 rounds to the nearest frame: 1.0 / 60 must give one frame even if the product
        // comes out just below 1, and 1.5 s gives 90.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            world->Tick(clock.NextDeltaMicros());
        }
    }
    BoughController* Bough(int boughID) const {
        // Even ids index the left column and odd ids the right, so 5 is boughRight[2]; at() throws
        // on an id past the end.
        const auto& column =
            boughID % 2 == 0 ? LoadLevel::instance->boughLeft : LoadLevel::instance->boughRight;
        return column.at(static_cast<std::size_t>(boughID / 2))->GetComponent<BoughController>();
    }
    // On the bough's collider, a little above its axis where the perches are.
    void Tap(int boughID) {
        const engine::Transform* root = Bough(boughID)->transform().parent();
        const engine::Vector3 point = root->position() + engine::Vector3(0.0f, 0.3f, 0.0f);
        const engine::Vector2 screen = world->mainCamera()->WorldToScreen(point);
        // Press and release go in on separate frames, so that the game sees a pointer go down and
        // then, a frame later, let go.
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

}  // namespace
}  // namespace play::testing
