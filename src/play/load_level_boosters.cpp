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

namespace {

// Undo and hint: badge (its first child holds the count text) then marker.
// The extra bough has only its marker.
engine::GameObject* Badge(engine::GameObject* button) {
    return view::Child(button, 0);
}
engine::GameObject* CounterMarker(engine::GameObject* button) {
    return view::Child(button, 1);
}
engine::GameObject* AddBoughMarker(engine::GameObject* button) {
    return view::Child(button, 0);
}

}  // namespace

// Changes only what differs from the level before, so anything a case leaves out keeps its earlier
// state. Level 5, for example, does not touch the undo button, and levels outside 3 to 6 change
// nothing.
void LoadLevel::ApplyBoosterIntro() {
    AdsPort* ads = Ads();
    // With no advert controller the game behaves as if adverts were on. When they are off, the
    // cases below leave badges and markers as they are, so none hidden by HideAdMarkers comes
    // back.
    const bool withAdverts = ads == nullptr || !ads->noAds();
    switch (currentLevel) {
        case 3:
            view::SetActive(undoButton, true);
            if (withAdverts) {
                view::SetActive(Badge(undoButton), false);
                view::SetActive(CounterMarker(undoButton), false);
            }
            view::SetActive(hintButton, false);
            view::SetActive(addBoughButton, false);
            break;
        case 4:
            view::SetActive(undoButton, true);
            // Brings back the badge hidden on level 3. The marker is left alone here, as
            // ShowBoosterCounters shows it when the count is zero.
            if (withAdverts) view::SetActive(Badge(undoButton), true);
            view::SetActive(hintButton, false);
            view::SetActive(addBoughButton, true);
            if (withAdverts) view::SetActive(AddBoughMarker(addBoughButton), false);
            break;
        case 5:
            view::SetActive(hintButton, true);
            if (withAdverts) view::SetActive(Badge(hintButton), false);
            view::SetActive(addBoughButton, true);
            if (withAdverts) view::SetActive(AddBoughMarker(addBoughButton), true);
            break;
        case 6:
            view::SetActive(hintButton, true);
            if (withAdverts) view::SetActive(Badge(hintButton), true);
            break;
        default:
            break;
    }
}

// Sets the buttons for a scene that opens directly on a level, so levels 1 and 2 have to hide all
// three themselves. Unlike ApplyBoosterIntro it does not ask about adverts: levels 5 and 6 show a
// marker or badge regardless, and HideAdMarkers can only clear those if it runs afterwards.
void LoadLevel::ApplyStartBoosterState() {
    switch (currentLevel) {
        case 1:
        case 2:
            view::SetActive(undoButton, false);
            view::SetActive(hintButton, false);
            view::SetActive(addBoughButton, false);
            break;
        case 3:
            view::SetActive(undoButton, true);
            view::SetActive(Badge(undoButton), false);
            view::SetActive(CounterMarker(undoButton), false);
            view::SetActive(hintButton, false);
            view::SetActive(addBoughButton, false);
            break;
        case 4:
            view::SetActive(undoButton, true);
            view::SetActive(hintButton, false);
            view::SetActive(addBoughButton, true);
            view::SetActive(AddBoughMarker(addBoughButton), false);
            break;
        case 5:
            view::SetActive(hintButton, true);
            view::SetActive(Badge(hintButton), false);
            view::SetActive(addBoughButton, true);
            view::SetActive(AddBoughMarker(addBoughButton), true);
            break;
        case 6:
            view::SetActive(hintButton, true);
            view::SetActive(Badge(hintButton), true);
            break;
        default:
            break;
    }
}

// Hiding a badge also hides its count text, which is its child. The extra bough has no count, so
// its marker is the only thing to hide.
void LoadLevel::HideAdMarkers() {
    view::SetActive(Badge(undoButton), false);
    view::SetActive(CounterMarker(undoButton), false);
    view::SetActive(AddBoughMarker(addBoughButton), false);
    view::SetActive(Badge(hintButton), false);
    view::SetActive(CounterMarker(hintButton), false);  // no video to ask for either
}

// A count other than zero is written into the badge; a zero count shows the marker instead. With 3
// undos, no hints and adverts on, undo reads "3" and hint shows its marker. Nothing here hides a
// marker again or makes a badge visible.
void LoadLevel::ShowBoosterCounters() {
    AdsPort* ads = Ads();
    const bool withAdverts = ads == nullptr || !ads->noAds();
    const struct {
        engine::GameObject* button;
        // The reference is to a key held in state::Keys, so it outlives this local table.
        const state::IntKey& key;
    } counters[] = {{undoButton, state::Keys::undo}, {hintButton, state::Keys::hint}};
    for (const auto& counter : counters) {
        const int count = state::Read(Prefs(), counter.key);
        if (count != 0) {
            view::SetText(view::Child(Badge(counter.button), 0), std::to_string(count));
        } else if (withAdverts) {
            // Every booster is free without adverts: no marker asks for a video.
            view::SetActive(CounterMarker(counter.button), true);
        }
    }
}

}  // namespace play
