#include "services/switch.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/sprite_renderer.h"
#include "engine/system_services.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "play/analytics_port.h"
#include "play/collaborators.h"
#include "play/screens_port.h"
#include "services/audio_manager.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace services {

namespace {

// An audio row's picture drawn in grey while its switch is off.
constexpr engine::Color kIconOffTint{0.55f, 0.55f, 0.6f, 0.85f};

// The key each name stands for; a name outside the five controls nothing.
const state::BoolKey* KeyFor(const std::string& name) {
    if (name == "music") return &state::Keys::audioMusic;
    if (name == "sfx") return &state::Keys::audioSfx;
    if (name == "vibrate") return &state::Keys::audioVibrate;
    if (name == "darktheme") return &state::Keys::darkTheme;
    if (name == "showway") return &state::Keys::showWay;
    return nullptr;
}

}  // namespace

void Switch::Start() {
    InitState();
}

bool Switch::NightByClock() {
    const engine::LocalClock* clock = world().services().localClock;
    if (clock == nullptr) return false;
    return state::IsNightHour(clock->Now().hour);
}

void Switch::InitState() {
    if (prefs == nullptr) {
        engine::Log::Warning("Switch " + name + ": no preference store; it shows its last state");
    } else if (name == "music" || name == "sfx" || name == "vibrate") {
        // The same reading the sound player makes at start-up.
        isChecked = state::Read(*prefs, *KeyFor(name));
    } else if (name == "showway") {
        isChecked = state::Read(*prefs, state::Keys::showWay);
    } else if (name == "darktheme") {
        if (!state::Has(*prefs, state::Keys::firstOpenSetting) && !hand && handPrefab) {
            engine::GameObject* created = world().Instantiate(handPrefab, &transform());
            if (created != nullptr) {
                hand = created;
                if (engine::Transform* first = created->transform().GetChild(0)) {
                    if (auto* sprite = first->gameObject().GetComponent<engine::SpriteRenderer>()) {
                        sprite->sortingOrder = kHandOrder;
                        sprite->flipX = !sprite->flipX;
                    }
                }
                // World units at the panel's rest size: the panel may be popping open.
                const engine::Vector3 scale = transform().lossyScale();
                created->transform().SetPosition(
                    created->transform().position() +
                    engine::Vector3(kHandShiftX * scale.x, kHandShiftY * scale.y, 0.0f));
            }
        }
        if (state::Has(*prefs, state::Keys::darkTheme.name)) {
            isChecked = state::Read(*prefs, state::Keys::darkTheme);
        } else {
            isChecked = NightByClock();
        }
    }
    if (name != "darktheme") audioManager = AudioManager::instance;
    Show();
}

void Switch::Show() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->sprite = isChecked ? spriteOn : spriteOff;
    }
    if (icon == nullptr) return;
    if (auto* image = icon->GetComponent<engine::Image>()) {
        if (iconOff.empty()) {
            image->sprite = iconOn;
            image->color = isChecked ? engine::Color::White() : kIconOffTint;
        } else {
            image->sprite = isChecked ? iconOn : iconOff;
        }
    }
}

void Switch::TrackEvent(const char* event) {
    play::Analytics(world()).TrackEvent(event);
}

void Switch::setCheck(bool checked) {
    isChecked = checked;
    Show();
    const state::BoolKey* key = KeyFor(name);
    if (key == nullptr) return;
    if (prefs != nullptr) {
        state::Write(*prefs, *key, checked);
    } else {
        engine::Log::Warning("Switch " + name + ": no preference store; the change is not kept");
    }
    if (name == "music") {
        if (audioManager != nullptr) {
            if (checked) {
                audioManager->PlayBackground();
            } else {
                audioManager->PauseMusic("background");
            }
        }
        TrackEvent(checked ? "BTN_MUSIC_ON" : "BTN_MUSIC_OFF");
    } else if (name == "sfx") {
        if (audioManager != nullptr) audioManager->sfx = checked ? 1 : 0;
        TrackEvent(checked ? "BTN_SOUND_ON" : "BTN_SOUND_OFF");
    } else if (name == "vibrate") {
        if (audioManager != nullptr) audioManager->SetVibrate(checked ? 1 : 0);
        if (checked) Vibrator::Vibrate(world(), kVibrateSample);
        TrackEvent(checked ? "BTN_VIBRATE_ON" : "BTN_VIBRATE_OFF");
    } else if (name == "showway") {
        // The hint reads the key at each press and plans while it is on.
        TrackEvent(checked ? "BTN_SHOW_WAY_ON" : "BTN_SHOW_WAY_OFF");
    } else {
        if (play::ScreensPort* screens = play::FindScreens(world())) screens->SetDarkTheme(checked);
        TrackEvent(checked ? "BUTTON_DARKTHEME" : "BUTTON_LIGHTTHEME");
    }
}

void Switch::OnClickButton() {
    setCheck(!isChecked);
    if (name == "darktheme" && prefs != nullptr &&
        !state::Has(*prefs, state::Keys::firstOpenSetting) && hand) {
        state::Mark(*prefs, state::Keys::firstOpenSetting);
        world().Destroy(hand.Get());
        hand.Reset();
    }
}

}  // namespace services
