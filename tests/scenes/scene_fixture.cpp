#include "scene_fixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/camera.h"
#include "engine/game_object.h"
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

namespace scenes::testing {

// "First" means first in document order, not the lowest number. A file that can't be opened gives
// empty text, which fails to parse and ends in -1 as well.
int FirstLevelWithBoughs(std::size_t boughs) {
    std::ifstream in(std::string(PLUMORA_ASSET_DIR) + "/levels.json");
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return -1;
    for (const auto& level : doc.at("levels")) {
        if (level.at("map").size() == boughs) return level.at("no").get<int>();
    }
    return -1;
}

void SceneTest::TearDown() {
    world.reset();
    test_support::ResetGame();
}

void SceneTest::Load(const std::string& scene, engine::ScreenSize size, int level) {
    world->SetScreenSize(size);
    // Both values are stored before LoadScene so that the scene finds them from its first frame; a
    // theme flag a test saved earlier is overwritten here.
    state::Write(prefs, state::Keys::currentLevel, level);
    state::Write(prefs, state::Keys::darkTheme, false);
    SceneConfig config;
    config.assetDir = PLUMORA_ASSET_DIR;
    config.prefs = &prefs;
    std::string error;
    ASSERT_TRUE(RegisterScenes(*world, config, error)) << error;
    world->scenes().LoadScene(scene);
    RunFrames(1);
}

void SceneTest::RunFrames(int n) {
    for (int i = 0; i < n; ++i) world->Tick(clock.NextDeltaMicros());
}

// Three idle frames in a row are required, so a single quiet frame between two steps doesn't end
// the wait. Reaching the limit (6 s is 360 frames) just returns, without failing the test.
void SceneTest::RunUntilIdle(double limit) {
    const int frames = static_cast<int>(limit * 60.0);
    int quiet = 0;
    for (int i = 0; i < frames && quiet < 3; ++i) {
        RunFrames(1);
        const auto& awaiting = play::BoughController::currentDesBough;
        const bool idle = play::BirdController::numBirdFlying == 0 && world->taskCount() == 0 &&
                          (!awaiting || awaiting->empty());
        quiet = idle ? quiet + 1 : 0;
    }
}

void SceneTest::TapWorld(engine::Vector2 worldPoint) {
    const engine::Vector2 screen = world->mainCamera()->WorldToScreen(engine::Vector3(worldPoint));
    // Press and release fall in separate frames, so the scene sees the pointer held for one tick.
    world->input().PushPointerDown(screen);
    RunFrames(1);
    world->input().PushPointerUp(screen);
    RunFrames(1);
}

void SceneTest::TapBough(int boughID) {
    TapWorld(SlotRoot(boughID)->transform().position().xy() + engine::Vector2(0.0f, 0.3f));
}

play::LoadLevel& SceneTest::Level() const {
    return *play::LoadLevel::instance;
}

play::BoughController* SceneTest::Bough(int boughID) const {
    // Id 5 is odd, so it is in the right column, at index 5 / 2 = 2.
    const auto& column = boughID % 2 == 0 ? Level().boughLeft : Level().boughRight;
    return column.at(static_cast<std::size_t>(boughID / 2))->GetComponent<play::BoughController>();
}

engine::GameObject* SceneTest::SlotRoot(int boughID) const {
    return &Bough(boughID)->transform().parent()->gameObject();
}

}  // namespace scenes::testing
