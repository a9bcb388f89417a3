#pragma once
// The loading scene's controller: first-run boosters, the first theme by the
// clock, a bird flying across, and a progress bar that fills while the playing
// scene loads in the background, held back until the bar is full.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/async_operation.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class PreferenceStore;
class Slider;
}  // namespace engine

namespace services {

class Loading : public engine::Component {
public:
    static constexpr float kStep = 0.01f;
    static constexpr float kSlowWait = 0.02f;
    static constexpr float kFastWait = 0.015f;
    static constexpr float kAdCheckAt = 0.8f;

    engine::GameObject* background = nullptr;  // its SpriteRenderer shows listBG[theme]
    std::vector<std::string> listBG;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::GameObject> bird;
    engine::AnimationCurve curve;
    std::shared_ptr<engine::AsyncOperation> loadOperation;
    std::string nextScene = "GamePlay";
    engine::PreferenceStore* prefs = nullptr;  // not owned
    // Work the next scene would otherwise do on its first frame, done once on
    // the loading bar's time, after the first frame is shown.
    std::function<void()> prepareNext;

protected:
    void Start() override;

private:
    void GiveFirstRunBoosters();
    void ShowThemeByClock();
    engine::Routine LoadingMap();
    engine::Routine MovePosition();
    float Advance();
};

}  // namespace services
