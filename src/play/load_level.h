#pragma once
// The level flow of the playing scene: the scene start, loading a level and
// building its board, counting completed boughs, the victory sequence, restart
// and the next level, and the tutorial hand. The model half (level record,
// board map, history, undo, dead-end check, hint) is model::LevelCore; the
// model calls back through the model::LevelView hooks implemented here.
//
// Files: load_level.cpp (lifecycle, start, loading, next level, restart),
// load_level_board.cpp (board build, skins, resolution), load_level_boosters.cpp
// (booster button introduction), load_level_hand.cpp (tutorial hand),
// load_level_victory.cpp (victory sequence), load_level_view.cpp (model hooks),
// load_level_lesson.cpp (a lesson played again from "How to play").

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math_types.h"
#include "engine/preference_store.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "model/level_core.h"
#include "model/level_view.h"
#include "play/booster_parts.h"
#include "play/bough_content.h"
#include "play/lessons.h"
#include "play/victory_parts.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace play {

class AdsPort;
class AnalyticsPort;
class AudioPort;
class BirdController;
class BoardLayoutPort;
class BoughController;
class GameManager;
class RewardedVideos;
class ScreensPort;
class VictoryRollPort;

// The record that level `levelID` plays: its own, or past the document's last
// number one of its last fifth again, in order (never the lessons).
inline constexpr int kReplayFraction = 5;
int ReplayRecordFor(const model::LevelManager& manager, int levelID);

class LoadLevel : public engine::Component, public model::LevelCore, public model::LevelView {
public:
    LoadLevel();
    ~LoadLevel() override;

    static inline LoadLevel* instance = nullptr;
    static constexpr int BUTTON_ADD_BOUGH = 1;
    static constexpr int BUTTON_HINT = 2;
    static constexpr int BUTTON_RELOAD = 3;
    static constexpr int BUTTON_UNDO = 4;

    // currentLevel, isAddBough, levelManager, levelData, levelSources,
    // numBough, numBoughToWin and the history `steps` are model::LevelCore's.
    ScreensPort* uiManager = nullptr;
    BoardLayoutPort* boardLayout = nullptr;  // centres the rows a board uses
    bool isShowedInters = false;
    bool showInterInThisLevel = false;
    engine::GameObject* particleLeft = nullptr;  // victory confetti, played together
    engine::GameObject* particleRight = nullptr;
    engine::GameObject* particleTop = nullptr;
    engine::Transform* parentOutScreen = nullptr;
    engine::GameObject* levelLabel = nullptr;  // text "LEVEL n"
    // The booster buttons, each with its badge, count and watch-ad marker.
    BoosterParts addBoughButton;
    BoosterParts hintButton;
    BoosterParts reloadButton;
    BoosterParts undoButton;
    std::vector<BoughContent> boughContent;
    std::vector<engine::GameObject*> boughLeft;  // bough objects (BoughController), slot 0 first
    std::vector<engine::GameObject*> boughRight;
    std::vector<BoughController*> listBough;
    GameManager* gameManager = nullptr;
    AudioPort* audioManager = nullptr;
    // Where a spent booster asks for its video (not owned; none: it asks nothing).
    RewardedVideos* videos = nullptr;
    std::vector<engine::Template> bird;  // indexed by bird code
    // The victory panel, its decorative bird's place and its next-level button.
    VictoryParts victory;
    engine::Template handPrefab;
    engine::GameObject* spawnCoin = nullptr;
    engine::GameObject* goldBar = nullptr;
    engine::GameObject* optionGraphicRaycaster = nullptr;
    engine::Handle<engine::GameObject> hand;
    // Saved progress and preferences (scene setting). Without one the level
    // flow keeps them in memory for the run, with an error logged.
    engine::PreferenceStore* prefs = nullptr;

    static constexpr int kLevelReward = 30;
    static constexpr float kReloadWait = 0.5f;  // real seconds before a restart rebuilds
    static constexpr float kHandGlide = 0.3f;
    // The level-1 hand's fingertip under a bough's branch, or over its birds.
    static constexpr float kHandBelow = 0.2f;
    static constexpr float kHandAbove = 0.75f;

    // From a restart's press until its rebuild: no tap or booster starts anything.
    bool IsReloading() const { return reloading; }
    engine::GameObject* Hand() const { return hand.Get(); }

    // Level flow.
    void LoadLevelData(int levelID, bool isReload);
    void DoneBoughAndCheckLevelCompleted();
    engine::Routine CompletedLevel();
    void OnClickNextLevel();
    void OnClickReload();
    engine::Routine ReloadMap();
    // The developer level field (load_level_hack.cpp).
    void HackLevel(std::string_view text);

    // A lesson (levels 1 to kLessonLevels) played again from "How to play",
    // its hands and free boosters as the first time; the saved progress is
    // left as it is, so its win saves and pays nothing and the player's own
    // level comes back then, or at EndLessonReplay (load_level_lesson.cpp).
    void ReplayLesson(int lesson);
    void EndLessonReplay();
    int ReplayingLesson() const { return lessonReplay; }  // 0: none
    // The level the player goes back to: the saved one.
    int LessonReturnLevel();
    // "LEVEL n", or "LESSON n" while a lesson plays again.
    std::string LevelLabelText(int levelID) const;

    // Board layout and skins.
    void InitBough();
    void FillBough(engine::GameObject* boughObject, const model::Bough& bough, bool isFlip);
    void InitBoughType(bool isStart);
    void ReloadDataAsset(engine::GameObject* skelData);
    void CheckResolution();
    void DestroyAllBird();

    // Tutorial hand.
    void InitHand();
    engine::Routine MoveHand(engine::Transform* parent, engine::Vector3 position);
    void HandPositon(engine::Transform* parent, engine::Vector3 position);
    // The level-1 hand at once at `bough`, pointing so it covers no other
    // bough's birds; and its glide to the next source once the move has landed.
    void PointHandAt(engine::Transform& bough);
    void GlideHandWhenLanded(engine::Transform* bough);

    // The board objects in play, by boughID (rows 0 .. numBough-1).
    BoughController* BoughByID(int boughID) const;
    engine::PreferenceStore& Prefs();

    // model::LevelView
    void SetHintInteractable(bool interactable) override;
    bool HandOn(model::BoosterButton button) const override;
    bool ButtonShown(model::BoosterButton button) const override;
    void PlaceHand(const model::HandPlacement& placement) override;
    void MoveHand(model::BoosterButton button) override;
    bool DoneTutor() const override;
    void FinishUndoTutor() override;
    void ShowNoMoreMove(std::string_view message) override;
    void PlayClip(std::string_view soundName) override;
    void ReleaseSelection() override;
    void StartTransfer(model::BoughCore& src, model::BoughCore& des) override;
    void FlyBirdsBack(model::BoughCore& from, model::BoughCore& to, int count) override;
    void ReturnCompletedBirds(std::span<const model::BirdReturn> birds) override;

    // Collaborators, found in the world when not assigned.
    ScreensPort* Screens();
    AudioPort* Audio();
    AdsPort* Ads();
    AnalyticsPort& Analytics();
    VictoryRollPort* VictoryRoll();
    void TrackEvent(std::string_view name);
    // A short message over the game (the system toast), gone by itself; none
    // when the platform has no toast.
    void showToastOnUiThread(const std::string& toastString);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void StartScene();
    // Lists a bough among those birds are flying to (see BoughController::currentDesBough).
    static void AwaitBirds(BoughController* bough);
    void ApplyBoosterIntro();       // on every level load
    void ApplyStartBoosterState();  // at scene start
    void HideAdMarkers();
    void ShowBoosterCounters();
    void BindBoughs();
    void PlaceLevelOneHand();
    struct HandAim {
        engine::Vector3 fingertip;
        bool fromAbove = false;
    };
    HandAim AimAtBough(const engine::Transform& bough) const;
    static engine::SpriteRenderer* HandPicture(const engine::GameObject* handObject);
    static void SetHandPointsDown(engine::GameObject* handObject, bool down);
    bool HandUnder(const engine::GameObject* parent) const;
    // The move that keeps the hand's picture inside the camera's view were
    // the hand at `at` (zero when it fits there, or with no hand or camera).
    engine::Vector3 HandShiftIntoView(engine::Vector3 at) const;
    bool HandFitsAt(engine::Vector3 at) const;
    engine::Routine GlideAfterLanding(engine::Transform* bough);
    void DestroyHand();
    bool InterstitialDue();
    engine::Routine VictoryDisplay();
    void LessonReplayWon();
    void PlaceVictoryBird();
    void WriteGold(int gold);
    // Saves the level just won with its coins, in one change.
    void SaveWin();
    // Coins saved with a win that the gold bar has not shown yet (the rating
    // popup replaced the victory panel, or the panel was left early): shown.
    void ShowUnshownReward();
    engine::GameObject* ButtonFor(model::BoosterButton button) const;

    std::unique_ptr<engine::PreferenceStore> memoryPrefs;
    bool reloading = false;
    int lessonReplay = 0;
    // The win's coins, saved but not yet shown: the gold bar trails the
    // wallet by them until the victory display or the next level shows them.
    int unshownReward = 0;
};

}  // namespace play
