// LoadLevel: which booster buttons, badges and watch-ad markers show. Each
// booster is introduced, free, on its own level (undo 3, extra bough 4,
// hint 5) with its badge or marker hidden, and shown normally from the next.

#include <string>

#include "engine/game_object.h"
#include "play/ads_port.h"
#include "play/load_level.h"
#include "play/view_calls.h"
#include "state/preferences.h"

namespace play {

void LoadLevel::ApplyBoosterIntro() {
    AdsPort* ads = Ads();
    const bool withAdverts = ads == nullptr || !ads->noAds();
    switch (currentLevel) {
        case 3:
            view::SetActive(undoButton.button, true);
            if (withAdverts) {
                view::SetActive(undoButton.badge, false);
                view::SetActive(undoButton.adMarker, false);
            }
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, false);
            break;
        case 4:
            view::SetActive(undoButton.button, true);
            if (withAdverts) view::SetActive(undoButton.badge, true);
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, true);
            if (withAdverts) view::SetActive(addBoughButton.adMarker, false);
            break;
        case 5:
            view::SetActive(hintButton.button, true);
            if (withAdverts) view::SetActive(hintButton.badge, false);
            view::SetActive(addBoughButton.button, true);
            if (withAdverts) view::SetActive(addBoughButton.adMarker, true);
            break;
        case 6:
            view::SetActive(hintButton.button, true);
            if (withAdverts) view::SetActive(hintButton.badge, true);
            break;
        default:
            break;
    }
}

void LoadLevel::ApplyStartBoosterState() {
    switch (currentLevel) {
        case 1:
        case 2:
            view::SetActive(undoButton.button, false);
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, false);
            break;
        case 3:
            view::SetActive(undoButton.button, true);
            view::SetActive(undoButton.badge, false);
            view::SetActive(undoButton.adMarker, false);
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, false);
            break;
        case 4:
            view::SetActive(undoButton.button, true);
            view::SetActive(hintButton.button, false);
            view::SetActive(addBoughButton.button, true);
            view::SetActive(addBoughButton.adMarker, false);
            break;
        case 5:
            view::SetActive(hintButton.button, true);
            view::SetActive(hintButton.badge, false);
            view::SetActive(addBoughButton.button, true);
            view::SetActive(addBoughButton.adMarker, true);
            break;
        case 6:
            view::SetActive(hintButton.button, true);
            view::SetActive(hintButton.badge, true);
            break;
        default:
            break;
    }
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
