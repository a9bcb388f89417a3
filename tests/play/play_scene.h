#pragma once
// A small playing scene built from the board components, on the fixed 60 Hz
// clock: twelve bough slots (six per column, left slots named "bough_left1"..,
// perches "Slot1".."Slot4"), bird templates for twelve colours, the booster
// buttons with their badge and marker children, the victory panel, the hand
// and marker templates, "out_screen", and recording collaborators.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_clock.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "fakes.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/game_manager.h"
#include "play/load_level.h"
#include "support/class_wide_state.h"

namespace play::testing {

using Codes = std::vector<int>;
using Rows = std::vector<Codes>;

struct LevelRecord {
    int no;
    Rows rows;
};

std::string LevelDocument(const std::vector<LevelRecord>& levels);

class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr int kSlots = 6;

    // The play folder's class-wide state and the board map, as a fresh process has them.
    void SetUp() override {
        test_support::ResetPlay();
        test_support::ResetModel();
    }
    void TearDown() override { SetUp(); }

    // Saves `startLevel` as the current level, builds the scene and runs the
    // first frame, in which the scene starts.
    void Build(int startLevel, const std::vector<LevelRecord>& levels) {
        BuildOnly(startLevel, levels);
        RunFrames(1);
    }
    void Build(int level, const Rows& rows) { Build(level, {{level, rows}}); }
    // The scene without its first frame, to change a collaborator before it starts.
    void BuildOnly(int startLevel, const std::vector<LevelRecord>& levels);

    void RunFrames(int n);
    void RunSeconds(double seconds);
    // Frames until every flight, launch and routine has ended (at most `limit` s).
    void RunUntilIdle(double limit = 6.0);
    // A touch on the slot showing row boughID, handled in the next frame.
    void Tap(int boughID);
    void TapAt(engine::Vector3 worldPoint);

    BoughController* Bough(int boughID) const;
    engine::GameObject* SlotRoot(int boughID) const;
    BirdController* BirdAt(int boughID, int perch) const;
    engine::Transform* Perch(int boughID, int perch) const;
    int OutScreenCount() const;
    std::string Map() const;
    bool HandUnder(const engine::GameObject* parent) const;
    int BirdsInScene() const;

    engine::World world;
    engine::FixedStepClock clock{60};
    engine::MemoryPreferenceStore prefs;

    FakeScreens* screens = nullptr;
    FakeAds* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeAudio* audio = nullptr;
    FakeRoll* roll = nullptr;
    LoadLevel* level = nullptr;
    GameManager* game = nullptr;
    engine::GameObject* outScreen = nullptr;
    engine::GameObject* undoButton = nullptr;
    engine::GameObject* hintButton = nullptr;
    engine::GameObject* addBoughButton = nullptr;
    engine::GameObject* reloadButton = nullptr;
    // The same buttons with their badges and markers, as the level flow holds them.
    struct {
        BoosterParts undo, hint, addBough, reload;
    } boosters;
    engine::GameObject* victory = nullptr;
    engine::GameObject* victoryBirdPlace = nullptr;
    engine::GameObject* nextLevel = nullptr;
    engine::GameObject* spawnCoin = nullptr;
    engine::GameObject* goldBar = nullptr;
    engine::GameObject* levelLabel = nullptr;
    engine::GameObject* particleLeft = nullptr;
    engine::GameObject* particleRight = nullptr;
    engine::GameObject* particleTop = nullptr;
    std::vector<engine::GameObject*> left;
    std::vector<engine::GameObject*> right;

private:
    void BuildSlots();
    void BuildUi();
    engine::GameObject* BuildSlot(bool isLeft, int slot);
    engine::GameObject* TextChild(const char* name, engine::Transform* parent);
    engine::GameObject* ButtonObject(const char* name, engine::Transform* parent,
                                     engine::Vector3 position);
    BoosterParts CountedBooster(const char* name, engine::Transform* parent,
                                engine::Vector3 position);
};

}  // namespace play::testing
