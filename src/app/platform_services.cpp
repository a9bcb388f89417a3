#include "app/platform_services.h"

#include "engine/log.h"
#include "platform/store/data_folder.h"
#include "scenes/scene_settings.h"

namespace app {
namespace {

// Adapts the store's log callback to the engine log; the view is copied into a string because it
// has to be joined to the prefix. Levels other than error and warning are logged as info.
platform::StoreLog EngineStoreLog() {
    return [](platform::StoreLogLevel level, std::string_view message) {
        const std::string line = "store: " + std::string(message);
        if (level == platform::StoreLogLevel::Error) {
            engine::Log::Error(line);
        } else if (level == platform::StoreLogLevel::Warning) {
            engine::Log::Warning(line);
        } else {
            engine::Log::Info(line);
        }
    };
}

// A headless run with no data folder gets a store in memory, so it neither reads nor changes saved
// progress. With --data-dir it uses SQLite like the window.
std::unique_ptr<engine::PreferenceStore> OpenStore(const AppOptions& options, RunKind kind) {
    if (kind == RunKind::Headless && !options.dataDir) {
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    platform::SqlitePreferenceStoreOptions o;
    o.dataFolder = platform::ResolveDataFolder(options.dataDir);
    o.log = EngineStoreLog();
    // Not fatal: the store is still created with the empty folder and the game goes on.
    if (o.dataFolder.empty()) {
        engine::Log::Error(
            "store: no data folder (no HOME and no --data-dir); progress is not saved");
    }
    return std::make_unique<platform::SqlitePreferenceStore>(std::move(o));
}

// The house ads' timing and worth come from the scene settings; a file the
// scenes will refuse anyway leaves the defaults here.
platform::HouseAdSettings HouseAdsFrom(const std::filesystem::path& assetFolder) {
    platform::HouseAdSettings house;
    scenes::SceneSettings settings;
    std::string error;
    // The fields are copied only after a successful load, so a failed one can't leave half-read
    // values in house. The error text is dropped here.
    if (scenes::LoadSceneSettings(assetFolder / "settings.json", settings, error)) {
        house.loadDelaySeconds = settings.adLoadDelaySeconds;
        house.revenuePerImpression = settings.houseAdRevenue;
        house.storeUrl = settings.storeUrl;
    }
    return house;
}

}  // namespace

PlatformServices::PlatformServices(const AppOptions& options, std::filesystem::path assetFolder,
                                   RunKind kind)
    : store(OpenStore(options, kind)) {
    if (kind == RunKind::Window) {
        vibrator = std::make_unique<platform::DesktopVibrator>(
            [this](int ms) { return haptic.Rumble(ms); }, cameraShake);
        clipboard = std::make_unique<platform::SdlClipboard>();
        urlOpener = std::make_unique<platform::SdlUrlOpener>();
    } else {
        vibrator = std::make_unique<platform::DesktopVibrator>(nullptr, cameraShake);
        clipboard = std::make_unique<engine::MemoryClipboard>();
        urlOpener = std::make_unique<engine::RecordingUrlOpener>();
    }
    // The window opens the device beside its first frame (OpenAudioAside).
    audio = std::make_unique<platform::MixerAudioBackend>(
        assetFolder, kind == RunKind::Window ? platform::MixerAudioBackend::Opening::Aside
                                             : platform::MixerAudioBackend::Opening::Now);
    if (kind == RunKind::Window) {
        const platform::HouseAdSettings house = HouseAdsFrom(assetFolder);
        const std::filesystem::path folder = platform::ResolveDataFolder(options.dataDir);
        ads = std::make_unique<platform::LocalAdNetwork>(house);
        appOpen = std::make_unique<platform::LocalAppOpenService>(house);
        analytics = std::make_unique<platform::LocalAnalytics>(folder);
        attribution = std::make_unique<platform::LocalAttribution>(folder);
        tokens = std::make_unique<platform::InstallationToken>(folder);
        review = std::make_unique<platform::StoreReview>(urlOpener.get(), house.storeUrl);
        bound.outside = {ads.get(),         appOpen.get(), analytics.get(),
                         attribution.get(), tokens.get(),  review.get()};
        engine::Log::Info("analytics: events are written to " + analytics->filePath().string());
    }
    bound.noAds = options.noAds;

    bound.store = store.get();
    bound.system = {clipboard.get(), urlOpener.get(), &network,
                    &clock,          vibrator.get(),  &toastQueue};
    bound.audio = audio.get();
    bound.assetFolder = std::move(assetFolder);
}

// The pointers are null in a headless run, so this does nothing there.
void PlatformServices::Attach(engine::World& world) {
    if (ads) ads->Attach(world);
    if (appOpen) appOpen->Attach(world);
    if (analytics) analytics->Attach(world);
    if (attribution) attribution->Attach(world);
    if (tokens) tokens->Attach(world);
}

// The body runs before members are destroyed, so the store is still whole when it is flushed.
PlatformServices::~PlatformServices() {
    FlushStore();
}

void PlatformServices::FlushStore() {
    // The cast gives null for the in-memory store, which has nothing to flush.
    if (auto* sqlite = dynamic_cast<platform::SqlitePreferenceStore*>(store.get())) {
        sqlite->Flush();
        if (sqlite->UnsavedCount() > 0) {
            engine::Log::Error("store: " + std::to_string(sqlite->UnsavedCount()) +
                               " value(s) could not be saved to " + sqlite->FilePath().string());
        }
    }
}

}  // namespace app
