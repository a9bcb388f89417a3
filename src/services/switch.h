#pragma once
// The on/off control of the settings panel (and of the shop's dark-theme
// switch): its `name` picks its row of the settings switches
// (switch_settings.h) — "music", "sfx", "vibrate", "darktheme" or "showway"
// (the hint shows the way) — which says the preference it shows and changes.
// A change is saved at once, applied to the live sound player or theme, and
// logged. The dark-theme switch carries a pointing hand until the player
// first presses it.

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/world.h"

namespace engine {
class PreferenceStore;
}

namespace services {

class AudioManager;

class Switch : public engine::Component {
public:
    static constexpr int kVibrateSample = 100;  // ms, on switching vibration on
    // World units from where the hand is made (the switch's centre): the
    // fingertip just under the switch's lower edge, to the right of its middle.
    static constexpr float kHandShiftX = 0.3f;
    static constexpr float kHandShiftY = -0.3f;
    static constexpr int kHandOrder = 11;

    std::string spriteOn;
    std::string spriteOff;
    std::string name;
    engine::Template handPrefab;
    engine::Handle<engine::GameObject> hand;
    AudioManager* audioManager = nullptr;
    engine::PreferenceStore* prefs = nullptr;  // not owned
    // The row's picture beside the switch, with its own on and off looks.
    engine::GameObject* icon = nullptr;
    std::string iconOn;
    std::string iconOff;

    void InitState();
    void setCheck(bool isChecked);
    bool IsChecked() const { return isChecked; }
    void OnClickButton();

protected:
    void Start() override;

private:
    void Show();
    void TrackEvent(std::string_view name);
    bool NightByClock();

    bool isChecked = false;
};

}  // namespace services
