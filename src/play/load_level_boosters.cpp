// LoadLevel: which booster buttons, badges and watch-ad markers show. Each
// booster is introduced, free, on its own lesson level (lessons.h) with its
// badge or marker hidden, and shown normally from the next.

#include <string>

#include "engine/game_object.h"
#include "play/ads_port.h"
#include "play/lessons.h"
#include "play/load_level.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace play {

// A lesson level shows the booster it introduces without its badge or marker
// and hides the boosters still to come; the level after a lesson shows that
// booster's badge or marker again.
void LoadLevel::ApplyBoosterIntro() {
    AdsPort* ads = Ads();
    const bool withAdverts = ads == nullptr || !ads->noAds();
    switch (currentLevel) {
        case kUndoLesson:
            view::SetActive(undoButton.button, true);
            if (withAdverts) {
                view::SetActive(undoButton.badge, false);
                view::SetActive(undoButton.adMarker, false);
            }
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, false);
            break;
        case kAddBoughLesson:
            view::SetActive(undoButton.button, true);
            if (withAdverts) view::SetActive(undoButton.badge, true);
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, true);
            if (withAdverts) view::SetActive(addBoughButton.adMarker, false);
            break;
        case kHintLesson:
            view::SetActive(hintButton.button, true);
            if (withAdverts) view::SetActive(hintButton.badge, false);
            view::SetActive(addBoughButton.button, true);
            if (withAdverts) view::SetActive(addBoughButton.adMarker, true);
            break;
        case kHintLesson + 1:  // the hint shown as it is from now on
            view::SetActive(hintButton.button, true);
            if (withAdverts) view::SetActive(hintButton.badge, true);
            break;
        default:
            break;
    }
}

// The level load before it has set the lesson levels' buttons (and the
// ad-free build then hides every badge and marker); what a scene start adds
// is that the move lessons show no booster at all.
void LoadLevel::ApplyStartBoosterState() {
    if (currentLevel != kHandLesson && currentLevel != kMarkerLesson) return;
    view::SetActive(undoButton.button, false);
    view::SetActive(hintButton.button, false);
    view::SetActive(addBoughButton.button, false);
}

void LoadLevel::HideAdMarkers() {
    view::SetActive(undoButton.badge, false);
    view::SetActive(undoButton.adMarker, false);
    view::SetActive(addBoughButton.adMarker, false);
    view::SetActive(hintButton.badge, false);
    view::SetActive(hintButton.adMarker, false);  // no video to ask for either
}

void LoadLevel::ShowBoosterCounters() {
    AdsPort* ads = Ads();
    const bool withAdverts = ads == nullptr || !ads->noAds();
    const struct {
        const BoosterParts& booster;
        const state::IntKey& key;
    } counters[] = {{undoButton, state::Keys::undo}, {hintButton, state::Keys::hint}};
    for (const auto& counter : counters) {
        const int count = state::Read(Prefs(), counter.key);
        if (count != 0) {
            view::SetText(counter.booster.countText, std::to_string(count));
        } else if (withAdverts) {
            // Every booster is free without adverts: no marker asks for a video.
            view::SetActive(counter.booster.adMarker, true);
        }
    }
}

}  // namespace play
