#include "play/booster_buttons.h"

#include <string>

#include "engine/game_object.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "play/ads_port.h"
#include "play/board_layout_port.h"
#include "play/bough_controller.h"
#include "play/collaborators.h"
#include "play/event_names.h"
#include "play/hint_guide.h"
#include "play/lessons.h"
#include "play/load_level.h"
#include "play/rewarded_videos.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace play {

namespace {

using Booster = model::BoosterButton;

bool NoAdsBuild(LoadLevel& level) {
    AdsPort* ads = FindAds(level.world());
    return ads != nullptr && ads->noAds();
}

void AskForVideo(LoadLevel& level, int rewardCode) {
    if (level.videos != nullptr) level.videos->ShowRewarded(rewardCode, 0);
}

void DestroyHandIf(LoadLevel& level, bool condition) {
    if (!condition || !level.hand) return;
    level.world().Destroy(level.hand.Get());
    level.hand.Reset();
}

// The badge's count, or the watch-ad marker once the counter is spent.
void ShowCount(const BoosterParts& booster, int count) {
    if (count >= 1) {
        view::SetText(booster.countText, std::to_string(count));
    } else {
        view::SetActive(booster.adMarker, true);
    }
}

// The move of a hint press: the move scan's, or with "Show me the way" on,
// the first move of a shortest win, drawn first.
void PlayHint(LoadLevel& level) {
    auto* guide = level.gameObject().GetComponent<HintGuide>();
    if (guide != nullptr && guide->ShowTheWay()) {
        guide->PlayHint();
    } else {
        level.AutoMove();
    }
}

}  // namespace

void BoosterButtons::OnClickUndo(LoadLevel& level, engine::PreferenceStore& prefs) {
    if (level.IsReloading()) return;
    level.TrackEvent(LevelEventName("UNDO_LEVEL_", level.currentLevel));
    if (NoAdsBuild(level)) {
        level.UndoMove();
        DestroyHandIf(level, level.HandOn(Booster::undo) || level.HandOn(Booster::addBough) ||
                                 level.HandOn(Booster::reload));
        return;
    }
    if (level.currentLevel == kUndoLesson) {
        level.UndoMove();
        DestroyHandIf(level, level.HandOn(Booster::undo));
        return;
    }
    const int count = state::Read(prefs, state::Keys::undo);
    if (count < 1) {
        AskForVideo(level, kRewardUndo);
        return;
    }
    level.TrackEvent("BTN_UNDO");
    level.UndoMove();
    DestroyHandIf(level, level.HandOn(Booster::addBough) || level.HandOn(Booster::reload));
    ShowCount(level.undoButton, count - 1);
    state::Write(prefs, state::Keys::undo, count - 1);
}

void BoosterButtons::OnClickHint(LoadLevel& level, engine::PreferenceStore& prefs) {
    if (level.IsReloading()) return;
    if (NoAdsBuild(level)) {
        PlayHint(level);
        return;
    }
    level.TrackEvent(LevelEventName("HINT_LEVEL_", level.currentLevel));
    if (level.currentLevel == kHintLesson) {
        PlayHint(level);
        DestroyHandIf(level, level.HandOn(Booster::hint));
        return;
    }
    const int count = state::Read(prefs, state::Keys::hint);
    if (count <= 0) {
        AskForVideo(level, kRewardHint);
        return;
    }
    level.TrackEvent("BTN_HINT");
    PlayHint(level);
    ShowCount(level.hintButton, count - 1);
    state::Write(prefs, state::Keys::hint, count - 1);
}

void BoosterButtons::OnClickAddBough(LoadLevel& level) {
    if (level.IsReloading()) return;
    level.TrackEvent(LevelEventName("ADD_BOUGH_LEVEL_", level.currentLevel));
    level.TrackEvent("BTN_BOUGH");
    if (level.currentLevel == kAddBoughLesson || NoAdsBuild(level)) {
        AddBough(level);
        DestroyHandIf(level, true);
        return;
    }
    // No video for a bough that could not be added.
    if (level.isAddBough || level.numBough >= LoadLevel::kMaxBoughs) return;
    AskForVideo(level, kRewardAddBough);
}

void BoosterButtons::AddBough(LoadLevel& level) {
    DestroyHandIf(level, level.HandOn(Booster::addBough));
    if (level.isAddBough || level.numBough >= LoadLevel::kMaxBoughs) return;
    level.ReleaseSelection();
    const bool left = level.numBough % 2 == 0;
    const auto& column = left ? level.boughLeft : level.boughRight;
    const std::size_t slot = static_cast<std::size_t>(level.numBough / 2);
    if (slot >= column.size() || column[slot] == nullptr) return;
    if (auto* bough = column[slot]->GetComponent<play::BoughController>()) {
        play::view::SetActive(bough->Root(), true);
    }
    level.isAddBough = true;
    ++level.numBough;
    // A bough that opens a new row moves the board to keep it centred.
    if (level.boardLayout != nullptr) level.boardLayout->PlaceRows((level.numBough + 1) / 2);
    view::SetInteractable(level.hintButton.button, true);
    view::SetInteractable(level.addBoughButton.button, false);
    if (level.currentLevel == kUndoLesson && !level.DoneTutor()) {
        level.MoveHand(model::BoosterButton::hint);
    }
}

void BoosterButtons::AddUndo(LoadLevel& level, engine::PreferenceStore& prefs) {
    state::Write(prefs, state::Keys::undo, kRefill);
    view::SetActive(level.undoButton.adMarker, false);
    view::SetText(level.undoButton.countText, std::to_string(kRefill));
}

void BoosterButtons::AddHint(LoadLevel& level, engine::PreferenceStore& prefs) {
    state::Write(prefs, state::Keys::hint, kRefill);
    view::SetActive(level.hintButton.adMarker, false);
    view::SetText(level.hintButton.countText, std::to_string(kRefill));
}

}  // namespace play
