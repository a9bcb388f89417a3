// LoadLevel: the victory sequence after the last bough of a level.

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "play/ads_port.h"
#include "play/audio_port.h"
#include "play/bird_controller.h"
#include "play/event_names.h"
#include "play/load_level.h"
#include "play/screens_port.h"
#include "play/victory_roll_port.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace play {

namespace {

constexpr int kShopAbovePanel = 14;
constexpr int kVictoryBirdOrder = 12;
constexpr int kVibrateMillis = 75;
constexpr int kFirstRatedLevel = 4;  // no popup or interstitial before this level
constexpr float kAfterInterstitial = 0.3f;
constexpr float kPanelStep = 1.0f;
constexpr engine::Vector3 kVictoryBirdScale{0.035f, 0.045f, 1.0f};
constexpr engine::Vector3 kVictoryBirdShift{-0.05f, -0.3f, 0.0f};

}  // namespace

// All three must hold: an advert is loaded, none has been shown yet, and this level was marked for
// one.
bool LoadLevel::InterstitialDue() {
    AdsPort* ads = Ads();
    if (ads == nullptr) {
        engine::Log::Info("LoadLevel: no advert controller; no interstitial");
        return false;
    }
    return ads->InterstitialReady() && !isShowedInters && showInterInThisLevel;
}

engine::Routine LoadLevel::CompletedLevel() {
    // A lesson played again ends with no panel, no save and no coins.
    if (lessonReplay != 0) {
        LessonReplayWon();
        co_return;
    }
    ScreensPort* screens = Screens();
    if (screens != nullptr) screens->SetShopButtonSortingOrder(kShopAbovePanel);
    TrackEvent(LevelEventName("WIN_LEVEL_", currentLevel));
    currentLevel = state::AddSaturated(currentLevel, 1);
    SaveWin();
    AudioPort* audio = Audio();
    if (audio != nullptr && audio->vibrate() == 1 && world().services().vibrator != nullptr) {
        world().services().vibrator->Vibrate(kVibrateMillis);
    }
    if (audio != nullptr) audio->PlayClip("victory");
    DestroyAllBird();
    // A lesson's hand points at a board that is gone; left, it would show
    // through the panel's backdrop.
    DestroyHand();

    if (currentLevel >= kFirstRatedLevel) {
        if (screens != nullptr && currentLevel == screens->levelShowRate() &&
            screens->timeShowRate() <= 2 && !screens->rateClicked()) {
            screens->ShowRate();
            screens->SetLevelShowRate(state::AddSaturated(screens->levelShowRate(), 5));
            // The popup stands in for the victory panel, not for the win's coins:
            // saved with the win, they are shown when the popup moves on.
            co_return;
        }
        if (InterstitialDue()) {
            Ads()->ShowInterstitial();
            co_await engine::Wait::Seconds(kAfterInterstitial);
        }
    }
    co_await VictoryDisplay();
}

engine::Routine LoadLevel::VictoryDisplay() {
    view::SetActive(victory.next, false);
    view::SetActive(victory.panel, true);
    view::PlayState(goldBar, "show_gold_bar");
    if (VictoryRollPort* roll = VictoryRoll()) roll->StartRandom();
    const int saved = state::Read(Prefs(), state::Keys::currentGold);
    WriteGold(state::AddSaturated(saved, -unshownReward));
    view::PlayParticles(particleLeft);
    view::PlayParticles(particleRight);
    view::PlayParticles(particleTop);
    PlaceVictoryBird();
    view::SetActive(spawnCoin, true);
    view::PlayState(spawnCoin, "spawncoin");
    co_await engine::Wait::Seconds(kPanelStep);

    view::SetActive(spawnCoin, false);
    unshownReward = 0;
    WriteGold(state::Read(Prefs(), state::Keys::currentGold));
    co_await engine::Wait::Seconds(kPanelStep);
    view::SetActive(victory.next, true);
}

// The win and its coins are one change, saved at the win: a game closed
// during the celebration, or while the rating popup has sent the player to
// the store page, keeps both. The gold bar shows the coins arriving later.
void LoadLevel::SaveWin() {
    const int before = state::Read(Prefs(), state::Keys::currentGold);
    const int gold = state::AddSaturated(before, kLevelReward);
    Prefs().SetInts(
        {{state::Keys::currentLevel.name, currentLevel}, {state::Keys::currentGold.name, gold}});
    unshownReward = gold - before;
}

void LoadLevel::ShowUnshownReward() {
    if (unshownReward == 0) return;
    unshownReward = 0;
    WriteGold(state::Read(Prefs(), state::Keys::currentGold));
    view::PlayState(goldBar, "show_gold_bar");
}

void LoadLevel::WriteGold(int gold) {
    view::SetText(goldBar, std::to_string(gold));
}

// The last template is never picked for the panel's bird.
void LoadLevel::PlaceVictoryBird() {
    if (bird.size() < 2) return;
    engine::GameObject* holder = victory.birdPlace;
    if (holder == nullptr) return;
    const int index = world().random().Range(0, static_cast<int>(bird.size()) - 1);
    const engine::Template& pick = bird[static_cast<std::size_t>(index)];
    if (!pick) return;
    engine::GameObject* created = world().Instantiate(pick, &holder->transform());
    if (created == nullptr) return;
    engine::Transform& t = created->transform();
    t.SetLocalScale(kVictoryBirdScale);
    t.SetPosition(t.position() + kVictoryBirdShift);
    if (auto* controller = created->GetComponent<BirdController>()) {
        controller->SetSortingOrder(kVictoryBirdOrder);
        controller->SetHighlight(false);
    }
    view::SetTrigger(created, "fly");
}

}  // namespace play
