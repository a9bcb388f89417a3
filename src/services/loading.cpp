#include "services/loading.h"

#include "services/app_lovin_initializer.h"

#include "engine/anim/animator.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/preference_store.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "play/material_override.h"
#include "state/preferences.h"
#include "state/theme_catalogue.h"

namespace services {

namespace {
constexpr engine::Vector3 kBirdPath{-1.3f, 0.5f, 0.0f};
constexpr float kBirdFlight = 1.0f;
constexpr float kBirdRest = 0.3f;
}  // namespace

void Loading::Start() {
    if (prefs == nullptr) {
        engine::Log::Error("Loading: no preference store; nothing is given or saved");
    } else {
        GiveFirstRunBoosters();
        ShowThemeByClock();
    }
    StartCoroutine(MovePosition());
    // Advance adds to the slider's current value, so the bar has to be at zero before LoadingMap
    // starts.
    if (progressBar) progressBar->SetValue(0.0f);
    const int next = world().scenes().GetActiveScene().buildIndex + 1;
    loadOperation = world().scenes().LoadSceneAsync(next);
    if (loadOperation) loadOperation->allowSceneActivation = false;
    StartCoroutine(LoadingMap());
}

void Loading::GiveFirstRunBoosters() {
    if (state::Has(*prefs, state::Keys::firstOpen)) return;
    state::Write(*prefs, state::Keys::undo, state::kBoosterStock);
    state::Write(*prefs, state::Keys::hint, state::kBoosterStock);
    state::Mark(*prefs, state::Keys::firstOpen);
}

void Loading::ShowThemeByClock() {
    int theme = 0;
    if (state::Has(*prefs, state::Keys::currentThemeType.name)) {
        theme = state::Read(*prefs, state::Keys::currentThemeType);
    } else {
        // Saved too, so the playing scene opens on the theme the clock chose.
        const engine::LocalClock* clock = world().services().localClock;
        theme = state::ThemeTypeByHour(clock != nullptr ? clock->Now().hour : 12);
        state::Write(*prefs, state::Keys::currentThemeType, theme);
    }
    state::Write(*prefs, state::Keys::darkTheme, state::IsDarkTheme(theme));
    if (background == nullptr || theme < 0 || static_cast<std::size_t>(theme) >= listBG.size()) {
        return;
    }
    if (auto* sprite = background->GetComponent<engine::SpriteRenderer>()) {
        sprite->sprite = listBG[static_cast<std::size_t>(theme)];
    }
}

// The bar is counted in single precision, as it is shown: 0.8 is passed on the
// 81st step and 1 reached on the 101st.
float Loading::Advance() {
    // A missing bar reports full, which ends both loops in LoadingMap; any value below 1 would
    // keep them running forever.
    if (!progressBar) return 1.0f;
    progressBar->SetValue(progressBar->value() + kStep);
    return progressBar->value();
}

// The 81 slow steps take at least 1.62 s and the 20 fast ones 0.3 s, so the scene is held for
// about 1.9 s even if it loads sooner.
engine::Routine Loading::LoadingMap() {
    float value = Advance();
    co_await engine::Wait::Seconds(kSlowWait);
    if (prepareNext) prepareNext();
    while (value < kAdCheckAt) {
        value = Advance();
        co_await engine::Wait::Seconds(kSlowWait);
    }
    // The mark makes the advert check happen on one launch only; without a store it is skipped, as
    // nothing could remember it.
    if (prefs != nullptr && !state::Has(*prefs, state::Keys::firstOpenAd)) {
        state::Mark(*prefs, state::Keys::firstOpenAd);
        if (AppLovinInitializer::instance != nullptr) {
            AppLovinInitializer::instance->CheckAOAOpen();
        } else {
            engine::Log::Info("Loading: first launch; no advert controller to check");
        }
    }
    value = Advance();
    co_await engine::Wait::Seconds(kFastWait);
    while (value < 1.0f) {
        value = Advance();
        co_await engine::Wait::Seconds(kFastWait);
    }
    // With no background load to release, the scene is loaded by name instead.
    if (loadOperation) {
        loadOperation->allowSceneActivation = true;
    } else {
        world().scenes().LoadScene(nextScene);
    }
}

engine::Routine Loading::MovePosition() {
    engine::Handle<engine::GameObject> flyer = bird;
    if (!flyer) co_return;
    if (auto* animator = flyer->GetComponent<engine::Animator>()) {
        animator->Play("fly sang canh khac");
    }
    engine::Transform& t = flyer->transform();
    const engine::Vector3 start = t.position();
    const engine::Vector3 origin =
        t.parent() != nullptr ? t.parent()->position() : engine::Vector3();
    // The target is measured from the parent, not from where the bird starts: a parent at (2, 1,
    // 0) gives an end of (0.7, 1.5, 0).
    const engine::Vector3 end = origin + kBirdPath;
    float elapsed = 0.0f;
    while (elapsed < kBirdFlight) {
        const float c = curve.empty() ? elapsed / kBirdFlight : curve.EvaluateClamped(elapsed);
        t.SetPosition(start + (end - start) * c);
        elapsed += world().time().deltaTime();
        co_await engine::Wait::EndOfFrame();
        // The bird can be destroyed during a wait, and t refers into it, so the handle is checked
        // before t is used again.
        if (!flyer) co_return;
    }
    co_await engine::Wait::Realtime(kBirdRest);
    if (!flyer) co_return;
    if (auto* glow = flyer->GetComponent<play::MaterialOverride>()) glow->SetEnabled(false);
    co_await engine::Wait::Realtime(kBirdRest);
}

}  // namespace services
