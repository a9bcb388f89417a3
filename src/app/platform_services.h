#pragma once
// The platform objects behind Services for one run, owned here and destroyed
// in reverse order of creation: the store last, so everything the game writes
// on its way out still reaches the disk.

#include <memory>

#include "app/app_options.h"
#include "app/services.h"
#include "platform/ads/local_ad_network.h"
#include "platform/ads/local_app_open_service.h"
#include "platform/analytics/installation_token.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/local_attribution.h"
#include "platform/sdl/mixer_audio_backend.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_haptic.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/store/sqlite_preference_store.h"
#include "platform/system/camera_shake.h"
#include "platform/system/desktop_vibrator.h"
#include "platform/system/interface_network.h"
#include "platform/system/store_review.h"
#include "platform/system/system_local_clock.h"
#include "platform/system/toast_queue.h"

namespace app {

enum class RunKind { Window, Headless };

class PlatformServices {
public:
    // Headless runs keep the player's data untouched unless --data-dir names a
    // folder, and have no clipboard, browser or rumble of the desktop.
    PlatformServices(const AppOptions& options, std::filesystem::path assetFolder, RunKind kind);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    const Services& services() const { return bound; }
    // The world the ads draw in and the local services count their time in;
    // it must be destroyed before these services.
    void Attach(engine::World& world);
    platform::LocalAdNetwork* adNetwork() { return ads.get(); }
    const engine::PreferenceStore& preferences() const { return *store; }
    const platform::LocalAttribution* localAttribution() const { return attribution.get(); }
    platform::ToastQueue& toasts() { return toastQueue; }
    platform::CameraShake& shake() { return cameraShake; }
    // Starts opening the sound device on a worker thread, once SDL's video
    // and the window exist (mixer_audio_backend.h says what may not happen
    // meanwhile); the first sound waits for it.
    void OpenAudioAside() { audio->OpenAside(); }
    // Retries failed writes and folds the store's log into its file.
    void FlushStore();

private:
    std::unique_ptr<engine::PreferenceStore> store;
    platform::SystemLocalClock clock;
    platform::InterfaceNetwork network;
    platform::ToastQueue toastQueue;
    platform::CameraShake cameraShake;
    platform::SdlHaptic haptic;
    std::unique_ptr<platform::DesktopVibrator> vibrator;
    std::unique_ptr<engine::Clipboard> clipboard;
    std::unique_ptr<engine::UrlOpener> urlOpener;
    std::unique_ptr<platform::MixerAudioBackend> audio;
    // The window's own ad, analytics and attribution services (none headless).
    std::unique_ptr<platform::LocalAdNetwork> ads;
    std::unique_ptr<platform::LocalAppOpenService> appOpen;
    std::unique_ptr<platform::LocalAnalytics> analytics;
    std::unique_ptr<platform::LocalAttribution> attribution;
    std::unique_ptr<platform::InstallationToken> tokens;
    std::unique_ptr<platform::StoreReview> review;
    Services bound;
};

}  // namespace app
