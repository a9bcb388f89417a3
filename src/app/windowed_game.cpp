#include "app/windowed_game.h"

#include "app/platform_services.h"
#include "app/scene_registry.h"
#include "app/startup_check.h"
#include "engine/log.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/sdl_event_router.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/text_cache.h"

namespace app {
namespace {

constexpr std::int64_t kFrameMicros = 16'667;
// An idle wait wakes now and then; nothing is drawn unless something changed.
constexpr int kIdleWaitMs = 1000;

std::int64_t NowMicros() {
    return static_cast<std::int64_t>(SDL_GetPerformanceCounter() * 1'000'000.0 /
                                     static_cast<double>(SDL_GetPerformanceFrequency()));
}

class WindowedGame {
public:
    WindowedGame(const AppOptions& options, const std::filesystem::path& assets)
        : platformServices(options, assets, RunKind::Window),
          router(world),
          window(platform::WindowOptions{"Plumora", options.size, false}),
          images(window.renderer(), assets / "art"),
          texts(window.renderer()),
          backend(window.renderer(), images, texts) {}

    int Run() {
        if (!window.ok()) return 1;
        BindServices(world, platformServices.services());
        world.SetRenderBackend(&backend);
        backend.SetToast(&platformServices.toasts());
        ApplyWindowSize();
        const SceneRegistration scenes = RegisterScenes(world, platformServices.services());
        if (!scenes.ok) {
            engine::Log::Error("cannot start: " + scenes.error);
            return 1;
        }
        ReportStartupProblems(CheckAssets(images, texts, scenes.images));
        if (world.scenes().sceneCountInBuildSettings() > 0) world.scenes().LoadScene(0);
        Loop();
        world.SetRenderBackend(nullptr);
        platformServices.FlushStore();
        return 0;
    }

private:
    void ApplyWindowSize() {
        window.Refresh();
        world.SetScreenSize(window.letterbox().screen());
        backend.SetGameRect(window.letterbox().gameRect());
    }

    // Returns false when the game should end.
    bool PumpEvents(bool wait) {
        SDL_Event e;
        bool have = wait ? SDL_WaitEventTimeout(&e, kIdleWaitMs) != 0 : SDL_PollEvent(&e) != 0;
        while (have) {
            const platform::EventOutcome out = router.Handle(e, window.letterbox());
            if (out.quit) return false;
            if (out.resized) ApplyWindowSize();
            dirty = dirty || out.redraw;
            have = SDL_PollEvent(&e) != 0;
        }
        return true;
    }

    bool Moving() {
        return dirty || world.NeedsRedraw() || platformServices.toasts().active() ||
               platformServices.shake().active();
    }

    void Loop() {
        std::int64_t last = NowMicros();
        bool slept = false;
        while (true) {
            const bool away = router.inBackground();
            const bool idle = away || !Moving();
            if (!PumpEvents(idle)) return;
            // Idle time is nobody's frame: nothing was waiting on the clock.
            slept = slept || (idle && !away);
            if (router.inBackground() || !Moving()) continue;
            dirty = false;
            const std::int64_t start = NowMicros();
            std::int64_t delta = std::max<std::int64_t>(start - last, 1);
            if (slept) delta = std::min(delta, kFrameMicros);
            slept = false;
            last = start;
            platformServices.toasts().Advance(delta);
            platformServices.shake().Apply(world.mainCamera(), delta);
            world.Tick(delta);
            Pace(start);
        }
    }

    // With real vsync the present has already waited for the display and
    // nothing is left to sleep. Drivers that only claim vsync (software, or
    // Mesa's llvmpipe under Xvfb) return at once and would spin the CPU.
    static void Pace(std::int64_t frameStart) {
        const std::int64_t left = kFrameMicros - (NowMicros() - frameStart);
        if (left > 1000) SDL_Delay(static_cast<Uint32>(left / 1000));
    }

    // Destroyed in reverse: the world goes before the store and the sound it
    // may still write to or stop, the textures before their renderer.
    PlatformServices platformServices;
    engine::World world;
    platform::SdlEventRouter router;
    platform::SdlWindow window;
    platform::ImageCache images;
    platform::TextCache texts;
    platform::SdlRenderBackend backend;
    bool dirty = true;
};

}  // namespace

int RunWindowed(const AppOptions& options, const std::filesystem::path& assetFolder) {
    platform::SdlRuntime sdl(SDL_INIT_VIDEO);
    if (!sdl.ok()) return 1;
    WindowedGame game(options, assetFolder);
    return game.Run();
}

}  // namespace app
