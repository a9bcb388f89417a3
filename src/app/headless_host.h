#pragma once
// The game with no window, for scripted play: an engine World on a fixed
// 60 Hz clock, the SQLite store in --data-dir (or in a fresh folder that is
// removed at exit), the script's clock and reachability, and recording toast,
// vibrator, URL opener and sound services. Nothing is drawn unless a
// screenshot is asked for; then the last frame is drawn offscreen.
//
// While the app is in the background (SetPaused(true)) no frames run, as in
// the windowed game; the time that passes meanwhile reaches the world with the
// first frame after the app comes back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/headless_options.h"
#include "app/headless_services.h"
#include "app/message_watch.h"
#include "app/script_clock.h"
#include "app/temp_data_folder.h"
#include "engine/frame_clock.h"
#include "engine/preference_store.h"
#include "engine/world.h"
#include "platform/ads/ad_fill.h"
#include "platform/ads/headless_ad_network.h"
#include "platform/analytics/installation_token.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/local_attribution.h"

namespace platform {
class HeadlessFrame;
class SdlRuntime;
}  // namespace platform

namespace app {

class HeadlessHost {
public:
    HeadlessHost(const HeadlessOptions& options, std::filesystem::path assetFolder);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Registers the game's scenes; false with `error` when the content is refused.
    bool RegisterGame(std::string& error);
    // Loads the first scene; its first frame runs with the next Advance.
    void Start();
    bool started() const { return startMicros.has_value(); }
    // Seconds since Start, or nothing before it.
    std::optional<double> SecondsSinceStart() const;

    // Frames of 1/60 s until at least `micros` more have passed.
    void Advance(std::int64_t micros);
    // One touch at a screen pixel: pointer down, a frame, pointer up, a frame.
    // False (and no touch) while the app is in the background.
    bool Touch(engine::Vector2 screenPixels);
    void SetPaused(bool paused);
    bool paused() const { return world_.paused(); }
    // The last frame as a PNG; false with `error` when nothing was written.
    bool Screenshot(const std::filesystem::path& file, std::string& error);

    // Called after every frame the world runs (the monkey soak checks the
    // board there); none while the app is in the background.
    std::function<void()> afterFrame;

    engine::World& world() { return world_; }
    std::filesystem::path dataFolder() const { return folder_; }
    platform::LocalAttribution& attribution() { return *attribution_; }
    engine::PreferenceStore& store() { return *store_; }
    ScriptClock& clock() { return clock_; }
    HeadlessNetwork& network() { return network_; }
    platform::AdFill& fill() { return fill_; }
    HeadlessToast& toast() { return toast_; }
    engine::RecordingVibrator& vibrator() { return vibrator_; }
    engine::RecordingUrlOpener& urls() { return urls_; }
    RecordingAudioBackend& audio() { return audio_; }
    MessageWatch& messages() { return messages_; }
    platform::HeadlessAdNetwork& adNetwork() { return adNetwork_; }
    platform::HeadlessAppOpenService& appOpen() { return appOpen_; }

private:
    void Frame();
    // Hands the run's ad services' queued events to the game.
    void ServeAds();

    HeadlessOptions options;
    std::filesystem::path assets;
    std::unique_ptr<TempDataFolder> tempFolder;
    std::filesystem::path folder_;
    std::unique_ptr<engine::PreferenceStore> store_;
    ScriptClock clock_;
    HeadlessNetwork network_;
    platform::AdFill fill_;
    HeadlessToast toast_;
    engine::RecordingVibrator vibrator_;
    engine::RecordingUrlOpener urls_;
    engine::MemoryClipboard clipboard_;
    RecordingAudioBackend audio_;
    MessageWatch messages_;
    platform::HeadlessAdNetwork adNetwork_{fill_};
    platform::HeadlessAppOpenService appOpen_{fill_};
    // Analytics and revenue go to files in the run's data folder, as in the window.
    std::unique_ptr<platform::LocalAnalytics> analytics_;
    std::unique_ptr<platform::LocalAttribution> attribution_;
    std::unique_ptr<platform::InstallationToken> tokens_;
    engine::FixedStepClock frameClock{60};
    std::int64_t elapsedMicros = 0;
    std::int64_t backgroundMicros = 0;  // passed in the background, not yet given to the world
    std::optional<std::int64_t> startMicros;
    std::unique_ptr<platform::SdlRuntime> sdl;
    std::unique_ptr<platform::HeadlessFrame> frame;
    // Last: it goes first, before the services and the store it uses.
    engine::World world_;
};

}  // namespace app
