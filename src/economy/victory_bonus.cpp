#include "economy/victory_bonus.h"

#include "economy/coin_roll.h"
#include "economy/wallet.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/graphic_raycaster.h"
#include "play/load_level.h"
#include "play/rewarded_videos.h"
#include "play/view_calls.h"

namespace economy {

void VictoryBonus::OnClickDoubleCoin() {
    if (level != nullptr) level->TrackEvent("WIN_BTN_REWARD");
    if (RandomDoubleCoin::instance != nullptr) RandomDoubleCoin::instance->StopRandom();
    if (ads == nullptr) {
        engine::Log::Warning("VictoryBonus: no advert controller; no bonus video");
        return;
    }
    ads->ShowRewarded(play::kRewardVictoryBonus, RandomDoubleCoin::doubleCoin);
}

void VictoryBonus::StartDoubleCoin(int numcoin) {
    if (level == nullptr || paying) return;
    paying = true;
    PayIntoWallet(level->Prefs(), numcoin);
    SetInput(false);
    StartCoroutine(DoubleCoin());
}

void VictoryBonus::SetInput(bool on) {
    for (engine::GameObject* canvas : {level->optionGraphicRaycaster, panelInput}) {
        if (canvas == nullptr) continue;
        // Only the raycaster is switched: the canvas stays visible but takes no presses.
        if (auto* receiver = canvas->GetComponent<engine::GraphicRaycaster>()) {
            receiver->SetEnabled(on);
        }
    }
}

engine::Routine VictoryBonus::DoubleCoin() {
    play::view::SetActive(level->spawnCoin, true);
    play::view::PlayState(level->spawnCoin, "spawncoin");
    co_await engine::Wait::Seconds(kCoinBurst);

    play::view::SetActive(level->spawnCoin, false);
    ShowWallet(level->goldBar, ReadWallet(level->Prefs()));
    co_await engine::Wait::Seconds(kBeforeNextLevel);

    // The player may have gone on from the panel meanwhile (its own next button).
    const engine::GameObject* panel = level->victory.panel;
    if (panel == nullptr || panel->activeInHierarchy()) level->OnClickNextLevel();
    SetInput(true);
    paying = false;
}

}  // namespace economy
