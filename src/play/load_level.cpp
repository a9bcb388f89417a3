// LoadLevel: lifecycle, scene start, level loading, next level and restart.

#include "play/load_level.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "model/level_refs.h"
#include "play/ads_port.h"
#include "play/analytics_port.h"
#include "play/audio_port.h"
#include "play/bird_controller.h"
#include "play/bough_controller.h"
#include "play/collaborators.h"
#include "play/event_names.h"
#include "play/game_manager.h"
#include "play/screens_port.h"
#include "play/victory_roll_port.h"
#include "play/view_calls.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace play {

LoadLevel::LoadLevel() {
    undoLessonLevel = kUndoLesson;
}
LoadLevel::~LoadLevel() = default;

void LoadLevel::Awake() {
    if (instance != nullptr && instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    // Only the surviving instance reaches this point, so a duplicate does not take over the view.
    instance = this;
    SetView(this);
}

void LoadLevel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadLevel::Start() {
    // A duplicate that Awake has marked for destruction must not load a level over the first one's
    // board.
    if (instance != this) return;
    StartScene();
}

// The fallback store is created once and then reused, so values written during the run can be read
// back and the error is logged a single time. A store assigned to prefs takes precedence.
engine::PreferenceStore& LoadLevel::Prefs() {
    if (prefs != nullptr) return *prefs;
    if (!memoryPrefs) {
        engine::Log::Error("LoadLevel: no preference store; progress is kept for this run only");
        memoryPrefs = std::make_unique<engine::MemoryPreferenceStore>();
    }
    return *memoryPrefs;
}

ScreensPort* LoadLevel::Screens() {
    if (uiManager == nullptr) uiManager = FindScreens(world());
    return uiManager;
}

AudioPort* LoadLevel::Audio() {
    if (audioManager == nullptr) audioManager = FindAudio(world());
    return audioManager;
}

// Searched for on each call, as are analytics and the victory roll, whereas Screens and Audio keep
// the pointer once found.
AdsPort* LoadLevel::Ads() {
    return FindAds(world());
}

AnalyticsPort& LoadLevel::Analytics() {
    return play::Analytics(world());
}

VictoryRollPort* LoadLevel::VictoryRoll() {
    return FindVictoryRoll(world());
}

void LoadLevel::TrackEvent(std::string_view name) {
    Analytics().TrackEvent(name);
}

void LoadLevel::showToastOnUiThread(const std::string& toastString) {
    if (engine::Toast* toast = world().services().toast) toast->Show(toastString);
}

void LoadLevel::StartScene() {
    if (AdsPort* ads = Ads()) {
        ads->ShowBanner(true);
    } else {
        engine::Log::Info("LoadLevel: no advert controller; no banner");
    }
    CheckResolution();
    InitBoughType(true);
    // The saved number must be read before the load, which takes it as the level to build.
    currentLevel = state::Read(Prefs(), state::Keys::currentLevel);
    LoadLevelData(currentLevel, false);
    ApplyStartBoosterState();
    AdsPort* ads = Ads();
    if (ads != nullptr && ads->noAds()) HideAdMarkers();
    ShowBoosterCounters();
}

// Rows of the board map by boughID: left slot i shows row 2i, right slot i row 2i + 1.
void LoadLevel::BindBoughs() {
    std::vector<model::BoughCore*> byID;
    const std::size_t slots = std::max(boughLeft.size(), boughRight.size());
    for (std::size_t i = 0; i < slots; ++i) {
        for (const auto* column : {&boughLeft, &boughRight}) {
            engine::GameObject* object = i < column->size() ? (*column)[i] : nullptr;
            BoughController* bough =
                object != nullptr ? object->GetComponent<BoughController>() : nullptr;
            if (bough != nullptr && bough->loadLevel == nullptr) bough->loadLevel = this;
            // A missing bough is pushed as nullptr to keep the row numbers in step. Two left slots
            // and one right slot give left 0, right 0, left 1, nullptr.
            byID.push_back(bough);
        }
    }
    SetBoughs(std::move(byID));
}

BoughController* LoadLevel::BoughByID(int boughID) const {
    // The map holds BoughCore pointers, so the view class is recovered by a checked cast; a null
    // row stays null.
    return dynamic_cast<BoughController*>(Bough(boughID));
}

// A level number past the document replays its last fifth in order (at least
// two records, so no board follows itself under the next number, and never
// the lessons at the start while there are records after them). A number the
// document skips plays its record by position, as before.
int ReplayRecordFor(const model::LevelManager& manager, int levelID) {
    const auto& levels = manager.levels;
    for (const auto& level : levels) {
        if (level.no == levelID) return levelID;
    }
    if (levels.empty() || levelID < 1) return levelID;
    const int count = static_cast<int>(levels.size());
    const int last = levels.back().no;
    // For a number the document skips: with records 1, 2 and 4, level 3 takes index 2 and plays
    // record 4.
    if (levelID <= last) return levels[static_cast<std::size_t>(levelID - 1) % levels.size()].no;
    const int lessons = std::min(kLessonLevels, count - 2);
    // The upper bound is held at 2 or more so that clamp gets a valid range. With a single record
    // the span is 2, but first is then held at 0 and that record repeats.
    const int span = std::clamp(count / kReplayFraction, 2, std::max(2, count - lessons));
    const int first = std::max(0, count - span);
    const long long past = static_cast<long long>(levelID) - last - 1;
    // With 50 records numbered 1 to 50 and a span of 10, first is 40. Level 51 has past 0 and
    // plays record 41, level 60 plays record 50, and level 61 wraps to 41 again.
    const auto offset = static_cast<int>(past % (count - first));
    return levels[static_cast<std::size_t>(first + offset)].no;
}

void LoadLevel::LoadLevelData(int levelID, bool isReload) {
    if (!isReload) TrackEvent(LevelEventName("PLAY_LEVEL_", levelID));
    if (!state::Has(Prefs(), state::Keys::darkTheme.name)) {
        const engine::LocalClock* clock = world().services().localClock;
        const int hour = clock != nullptr ? clock->Now().hour : 12;
        if (ScreensPort* screens = Screens()) screens->SetDarkTheme(state::IsNightHour(hour));
    }
    ReleaseSelection();
    // Whatever still stands of the old board goes with it (a load that comes
    // while birds sit there would otherwise seat two birds on each perch).
    DestroyAllBird();
    isAddBough = false;
    BirdController::numBirdFlying = 0;
    BoughController::currentDesBough.reset();
    ClearSteps();
    view::SetText(levelLabel, LevelLabelText(levelID));

    getLevelData(levelID);
    if (levelData.no != levelID) {
        const int record = ReplayRecordFor(levelManager, levelID);
        if (record != levelID) getLevelData(record);
        if (levelData.no != record) {
            engine::Log::Error("LoadLevel: the level document has no level " +
                               std::to_string(levelID));
        }
    }
    InitBough();
    // After the board: the extra-bough rule reads this level's bough count.
    if (ScreensPort* screens = Screens()) screens->SetHelpButtonState(true);
    view::SetInteractable(undoButton.button, false);
    ApplyBoosterIntro();
}

void LoadLevel::DoneBoughAndCheckLevelCompleted() {
    --numBoughToWin;
    // The test is for exactly zero, so the completion routine starts when the last bough is done
    // and not again if the count falls below.
    if (numBoughToWin == 0) StartCoroutine(CompletedLevel());
}

void LoadLevel::OnClickNextLevel() {
    TrackEvent("BTN_NEXT");
    currentLevel = state::Read(Prefs(), state::Keys::currentLevel);
    isShowedInters = false;
    showInterInThisLevel = !showInterInThisLevel;
    isAddBough = false;
    view::PlayState(goldBar, "hide_gold_bar");
    LoadLevelData(currentLevel, false);
    ShowUnshownReward();
    view::SetActive(victory.panel, false);
    if (ScreensPort* screens = Screens()) screens->SetShopButtonSortingOrder(1);
    // The decorative bird of the victory display, the first placed should
    // there be more, goes; the place's own picture stays.
    const auto* victoryBird = victory.birdPlace != nullptr
                                  ? victory.birdPlace->GetComponentInChildren<BirdController>(true)
                                  : nullptr;
    if (victoryBird != nullptr) world().Destroy(&victoryBird->gameObject());
}

void LoadLevel::OnClickReload() {
    if (reloading) return;
    reloading = true;
    ReleaseSelection();
    if (ScreensPort* screens = Screens()) screens->SetHelpButtonState(false);
    if (HandOn(model::BoosterButton::reload)) DestroyHand();
    TrackEvent(LevelEventName("REPLAY_LEVEL_", currentLevel));
    TrackEvent("BTN_RESET");
    StartCoroutine(ReloadMap());
}

engine::Routine LoadLevel::ReloadMap() {
    if (InterstitialDue()) Ads()->ShowInterstitial();
    co_await engine::Wait::Realtime(kReloadWait);
    DestroyAllBird();
    // Repeated after the wait, so that no selection survives into the new board.
    ReleaseSelection();
    BoughController::currentDesBough.reset();
    reloading = false;
    // Passing true leaves out the PLAY_LEVEL_ event; the restart has already been reported as
    // REPLAY_LEVEL_.
    LoadLevelData(currentLevel, true);
}

void LoadLevel::OnApplicationPause(bool paused) {
    // Acts on the return to the game, not on leaving it.
    if (paused) return;
    ScreensPort* screens = Screens();
    if (screens == nullptr || !screens->outFromRate()) return;
    // Cleared before anything else happens, so a later return does not advance the level a second
    // time.
    screens->SetOutFromRate(false);
    if (screens->rateAuto()) {
        screens->SetRateAuto(false);
        OnClickNextLevel();
    }
}

}  // namespace play
