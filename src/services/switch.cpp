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
#include "services/switch_settings.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace services {

namespace {

// An audio row's picture drawn in grey while its switch is off.
constexpr engine::Color kIconOffTint{0.55f, 0.55f, 0.6f, 0.85f};

bool IsDarkThemeSwitch(const SwitchSetting* setting) {
    return setting != nullptr && setting->effect == SwitchEffect::darkTheme;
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
    const SwitchSetting* setting = SwitchSettingNamed(name);
    if (prefs == nullptr) {
        engine::Log::Warning("Switch " + name + ": no preference store; it shows its last state");
    } else if (IsDarkThemeSwitch(setting)) {
        if (!state::Has(*prefs, state::Keys::firstOpenSetting) && !hand && handPrefab) {
            engine::GameObject* created = world().Instantiate(handPrefab, &transform());
            if (created != nullptr) {
                hand = created;
                // The hand's one picture.
                if (auto* sprite = created->GetComponentInChildren<engine::SpriteRenderer>(true)) {
                    sprite->sortingOrder = kHandOrder;
                    sprite->flipX = !sprite->flipX;
                }
                // World units at the panel's rest size: the panel may be popping open.
                const engine::Vector3 scale = transform().lossyScale();
                created->transform().SetPosition(
                    created->transform().position() +
                    engine::Vector3(kHandShiftX * scale.x, kHandShiftY * scale.y, 0.0f));
            }
        }
        if (state::Has(*prefs, setting->key->name)) {
            isChecked = state::Read(*prefs, *setting->key);
        } else {
            isChecked = NightByClock();
        }
    } else if (setting != nullptr) {
        // The same reading the sound player makes of the audio keys at start-up.
        isChecked = state::Read(*prefs, *setting->key);
    }
    if (!IsDarkThemeSwitch(setting)) audioManager = AudioManager::instance;
    Show();
}

void Switch::Show() {
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
        image->sprite = isChecked ? spriteOn : spriteOff;
    }
    if (icon == nullptr) return;
    if (auto* image = icon->GetComponent<engine::Image>()) {
        // With no separate off picture, one sprite serves both states and the tint tells them
        // apart. With one, the sprites are swapped and the colour is left alone.
        if (iconOff.empty()) {
            image->sprite = iconOn;
            image->color = isChecked ? engine::Color::White() : kIconOffTint;
        } else {
            image->sprite = isChecked ? iconOn : iconOff;
        }
    }
}

void Switch::TrackEvent(std::string_view event) {
    play::Analytics(world()).TrackEvent(event);
}

void Switch::setCheck(bool checked) {
    isChecked = checked;
    Show();
    const SwitchSetting* setting = SwitchSettingNamed(name);
    if (setting == nullptr) return;
    if (prefs != nullptr) {
        state::Write(*prefs, *setting->key, checked);
    } else {
        engine::Log::Warning("Switch " + name + ": no preference store; the change is not kept");
    }
    switch (setting->effect) {
        case SwitchEffect::music:
            if (audioManager == nullptr) break;
            if (checked) {
                audioManager->PlayBackground();
            } else {
                audioManager->PauseMusic("background");
            }
            break;
        case SwitchEffect::sounds:
            if (audioManager != nullptr) audioManager->sfx = checked ? 1 : 0;
            break;
        case SwitchEffect::vibration:
            if (audioManager != nullptr) audioManager->SetVibrate(checked ? 1 : 0);
            if (checked) Vibrator::Vibrate(world(), kVibrateSample);
            break;
        case SwitchEffect::darkTheme:
            if (play::ScreensPort* screens = play::FindScreens(world()))
                screens->SetDarkTheme(checked);
            break;
        case SwitchEffect::showWay:
            break;
    }
    TrackEvent(checked ? setting->eventOn : setting->eventOff);
}

void Switch::OnClickButton() {
    setCheck(!isChecked);
    if (IsDarkThemeSwitch(SwitchSettingNamed(name)) && prefs != nullptr &&
        !state::Has(*prefs, state::Keys::firstOpenSetting) && hand) {
        state::Mark(*prefs, state::Keys::firstOpenSetting);
        world().Destroy(hand.Get());
        hand.Reset();
    }
}

}  // namespace services
