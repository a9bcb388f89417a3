#include "app/headless_host.h"

#include "app/services.h"
#include "engine/log.h"
#include "platform/sdl/headless_frame.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/store/sqlite_preference_store.h"
#include "platform/system/system_local_clock.h"
#include "scenes/scene_registry.h"

namespace app {
namespace {

std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    if (folder.empty()) {
        engine::Log::Error("store: no folder for this run; progress is kept in memory only");
        return std::make_unique<engine::MemoryPreferenceStore>();
    }
    platform::SqlitePreferenceStoreOptions o;
    o.dataFolder = folder;
    o.log = [](platform::StoreLogLevel level, std::string_view message) {
        const std::string line = "store: " + std::string(message);
        if (level == platform::StoreLogLevel::Error)
            engine::Log::Error(line);
        else if (level == platform::StoreLogLevel::Warning)
            engine::Log::Warning(line);
    };
    return std::make_unique<platform::SqlitePreferenceStore>(std::move(o));
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options, std::filesystem::path assetFolder)
    : options(options), assets(std::move(assetFolder)), clock_(platform::SystemLocalClock().Now()) {
    std::filesystem::path folder;
    if (options.dataDir) {
        folder = *options.dataDir;
    } else {
        tempFolder = std::make_unique<TempDataFolder>();
        folder = tempFolder->path();
    }
    store_ = OpenStore(folder);
    folder_ = folder;
    analytics_ = std::make_unique<platform::LocalAnalytics>(folder);
    attribution_ = std::make_unique<platform::LocalAttribution>(folder);
    tokens_ = std::make_unique<platform::InstallationToken>(folder);
    analytics_->Attach(world_);
    attribution_->Attach(world_);
    tokens_->Attach(world_);
    adNetwork_.SetAppOpen(&appOpen_);

    Services bound;
    bound.store = store_.get();
    bound.system = {&clipboard_, &urls_, &network_, &clock_, &vibrator_, &toast_};
    bound.audio = &audio_;
    bound.assetFolder = assets;
    BindServices(world_, bound);
    world_.SetScreenSize(options.size);
    if (options.seed) world_.random().Seed(*options.seed);
}

HeadlessHost::~HeadlessHost() {
    // Everything the game wrote on its way out is in the store by now.
    world_.SetRenderBackend(nullptr);
}

bool HeadlessHost::RegisterGame(std::string& error) {
    scenes::SceneConfig config;
    config.assetDir = assets;
    config.levelsPath = options.levels.value_or(std::filesystem::path());
    config.settingsPath = options.settings.value_or(std::filesystem::path());
    config.prefs = store_.get();
    config.noAds = options.noAds;
    config.outside = {&adNetwork_, &appOpen_, analytics_.get(), attribution_.get(), tokens_.get()};
    return scenes::RegisterScenes(world_, config, error);
}

void HeadlessHost::Start() {
    if (started()) return;
    // Recorded even when no scene is registered, so SecondsSinceStart counts from here either way.
    startMicros = elapsedMicros;
    if (world_.scenes().sceneCountInBuildSettings() > 0) world_.scenes().LoadScene(0);
}

std::optional<double> HeadlessHost::SecondsSinceStart() const {
    if (!startMicros) return std::nullopt;
    // Divided, not multiplied by 1e-6, so the printed value is the exact micros.
    return static_cast<double>(elapsedMicros - *startMicros) / 1.0e6;
}

void HeadlessHost::Frame() {
    std::int64_t delta = frameClock.NextDeltaMicros();
    elapsedMicros += delta;
    clock_.SetElapsed(elapsedMicros);
    // While paused there is no tick, ad delivery or afterFrame call. The time is saved up and
    // given to the first live frame in one step: with steps of 16,000 micros, ten paused frames
    // make the next delta 176,000.
    if (world_.paused()) {
        backgroundMicros += delta;
        return;
    }
    delta += backgroundMicros;
    backgroundMicros = 0;
    toast_.queue.Advance(delta);
    // Before the frame as well, so a controller built by a scene load starts
    // (and initialises) on this network rather than on none.
    ServeAds();
    world_.Tick(delta);
    messages_.Look(world_);
    // Sends what the tick queued, so afterFrame sees the game once it has had those events.
    ServeAds();
    if (afterFrame) afterFrame();
}

void HeadlessHost::ServeAds() {
    adNetwork_.Deliver();
}

// Runs whole frames, so it may pass the target by part of one: with steps of 16,000 micros,
// Advance(20000) runs two and moves 32,000. Zero or less runs none.
void HeadlessHost::Advance(std::int64_t micros) {
    const std::int64_t until = elapsedMicros + micros;
    while (elapsedMicros < until) Frame();
}

// Down and up go in separate frames, so the world ticks once with the pointer held before it is
// let go, and a touch costs two frames of time. Under pause no pointer event is pushed.
bool HeadlessHost::Touch(engine::Vector2 screenPixels) {
    if (world_.paused()) return false;
    world_.input().PushPointerDown(screenPixels);
    Frame();
    world_.input().PushPointerUp(screenPixels);
    Frame();
    return true;
}

void HeadlessHost::SetPaused(bool paused) {
    // A repeated pause or resume does not reach the world, which hears of changes alone.
    if (paused != world_.paused()) world_.SetPaused(paused);
}

bool HeadlessHost::Screenshot(const std::filesystem::path& file, std::string& error) {
    // The SDL runtime and the frame are made on first need and kept for later screenshots, so a
    // run that takes none does not create them.
    if (!sdl) sdl = std::make_unique<platform::SdlRuntime>(0);
    if (!sdl->ok()) {
        error = "no offscreen drawing: " + std::string(SDL_GetError());
        return false;
    }
    if (!frame) frame = std::make_unique<platform::HeadlessFrame>(assets / "art");
    if (!frame->WritePng(world_, file, &toast_.queue)) {
        error = "could not write " + file.string();
        return false;
    }
    return true;
}

}  // namespace app
