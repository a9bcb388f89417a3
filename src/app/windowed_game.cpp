#include "app/windowed_game.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control_names.h"
#include "app/keyboard.h"
#include "app/platform_services.h"
#include "app/scene_registry.h"
#include "app/startup_check.h"
#include "app/startup_trace.h"
#include "app/window_memory.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "platform/sdl/backdrop_colour.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_event_router.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/text_cache.h"
#include "platform/store/data_folder.h"
#include "platform/system/side_work.h"
#ifdef __EMSCRIPTEN__
#include "app/window_dump.h"
#include "platform/web/browser_page.h"
#endif
#include "scenes/loading_scene.h"

namespace app {
namespace {

constexpr std::int64_t kFrameMicros = 16'667;
constexpr std::int64_t kAmbientFrameMicros = 33'333;
// An idle wait wakes now and then; nothing is drawn unless something changed.
constexpr int kIdleWaitMs = 1000;
// Untouched this long, the breathing and swaying settle so the window can sleep.
constexpr std::int64_t kAmbientRestMicros = 8'000'000;

std::int64_t NowMicros() {
    return static_cast<std::int64_t>(SDL_GetPerformanceCounter() * 1'000'000.0 /
                                     static_cast<double>(SDL_GetPerformanceFrequency()));
}

// With no display SDL quietly falls back to a driver that shows nothing. A
// player looking at an empty desktop deserves to be told why, so that is a
// start-up error unless the driver was asked for by name.
bool VideoDriverShowsAWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "none";
    engine::Log::Info("video driver: " + name);
    if (name != "offscreen" && name != "dummy") return true;
    if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) {
        engine::Log::Warning("video driver " + name + " as asked: no window will be visible");
        return true;
    }
    engine::Log::Error(
        "no desktop display found (DISPLAY and WAYLAND_DISPLAY are not usable), so no window "
        "can be shown; for a run without a display use --screenshot FILE.png or --headless "
        "--script FILE");
    return false;
}

// The first frame's pictures, kept for the next start (image_cache.h).
constexpr const char* kStartRasterFolder = "start-rasters";

platform::WindowOptions WindowOptionsFor(const AppOptions& options,
                                         const std::filesystem::path& windowFile,
                                         bool softwareRenderer) {
    platform::WindowOptions w{
        .title = "Plumora", .logicalSize = options.size, .softwareRenderer = softwareRenderer};
    const std::optional<WindowState> remembered =
        windowFile.empty() ? std::nullopt : ReadWindowState(windowFile);
    RecallWindow(remembered, options.sizeGiven, options.fullscreen, w);
    return w;
}

// Read and checked aside (side_work.h) while SDL's video starts and the window
// opens (both take tens of ms); taken when the scenes are registered.
struct EarlyWork {
    platform::NoComposeTable* noCompose = nullptr;  // restored once these are taken
    std::future<PreparedScenes> scenes;
    std::future<platform::TextCache::FontFiles> fonts;
};

class WindowedGame {
public:
    WindowedGame(const AppOptions& options, const std::filesystem::path& assets,
                 platform::RendererChoice rendererChoice, EarlyWork early)
        : rendererChoice(std::move(rendererChoice)),
          early(std::move(early)),
          assets(assets),
          dataFolder(platform::ResolveDataFolder(options.dataDir)),
          windowFile(dataFolder.empty() ? std::filesystem::path() : WindowStateFile(dataFolder)),
          platformServices(options, assets, RunKind::Window),
          router(world),
          window(WindowOptionsFor(options, windowFile,
                                  this->rendererChoice.kind == platform::RendererKind::Software)),
          images(window.renderer(), assets / "art"),
          texts(window.renderer()),
          backend(window.renderer(), images, texts) {}

    int Run() {
        if (!Start()) return 1;
        Loop();
        Finish();
        return 0;
    }

#ifdef __EMSCRIPTEN__
    // The page calls the frames back from now on; this object lives for good.
    void RunInBrowser() {
        if (!Start()) return;
        dumpSource = std::make_unique<WindowDumpSource>(
            world, platformServices.preferences(), platformServices.localAttribution(),
            window.letterbox(), platform::web::CanvasTopLeft);
        stateDump = std::make_unique<StateDump>(*dumpSource);
        platform::web::PublishDump([this] { return stateDump->Take().dump(); });
        platform::web::RunEveryDisplayFrame([this] { BrowserFrame(); });
    }
#endif

private:
    bool Start() {
        if (!window.ok()) return false;
        BindServices(world, platformServices.services());
        platformServices.Attach(world);
        world.SetRenderBackend(&backend);
        world.SetAmbientRestAfter(kAmbientRestMicros);
        backend.SetToast(&platformServices.toasts());
        // A breathing board changes a tenth of the screen a frame.
        backend.SetPartialRedraw(true);
        ApplyWindowSize();
        texts.UseFontFiles(early.fonts.get());
        PreparedScenes prepared = early.scenes.get();
        // No other thread runs now: the environment may change, and the sound
        // device may open beside the rest of the first frame.
        early.noCompose->Restore();
        platformServices.OpenAudioAside();
        const SceneRegistration scenes =
            RegisterScenes(world, platformServices.services(), std::move(prepared));
        if (!scenes.ok) {
            engine::Log::Error("cannot start: " + scenes.error);
            return false;
        }
        ReportStartupProblems(StartAssetCheck(images, texts, scenes.images));
        if (!dataFolder.empty()) images.KeepFirstFrameIn(dataFolder / kStartRasterFolder);
        if (world.scenes().sceneCountInBuildSettings() > 0) world.scenes().LoadScene(0);
        return true;
    }

    void Finish() {
        if (!windowFile.empty()) WriteWindowState(windowFile, StateOf(window));
        world.SetRenderBackend(nullptr);
        platformServices.FlushStore();
    }

    // The scene lays itself out again for the new shape on its next frame.
    void ApplyWindowSize() {
        window.Refresh();
        world.SetScreenSize(window.letterbox().screen());
        backend.SetGameRect(window.letterbox().gameRect());
        UpdateBarColour();
    }

    // Bars, where the window is outside the portrait range, take the colour
    // of the theme's background; it is read again only when the picture changes.
    void UpdateBarColour() {
        const platform::PixelRect& r = window.letterbox().gameRect();
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(window.renderer(), &w, &h);
        if (r.x == 0 && r.y == 0 && r.w >= w && r.h >= h) return;
        // The scene's picture called "background" (a sound of that name lives on too).
        std::vector<engine::SpriteRenderer*> pictures;
        world.FindObjectsOfType(pictures);
        std::string sprite;
        for (const engine::SpriteRenderer* picture : pictures) {
            if (picture->gameObject().name() == "background") sprite = picture->sprite;
        }
        if (sprite == barSprite) return;
        barSprite = sprite;
        std::optional<engine::Color> colour;
        if (!sprite.empty()) colour = platform::MeanColourOfPicture(assets / "art" / sprite);
        if (!colour && world.mainCamera() != nullptr) colour = world.mainCamera()->backgroundColor;
        backend.SetBarColor(colour.value_or(engine::Color::Black()));
    }

    // F11 is the window's; every other key is a touch at the centre of the
    // control it stands for, down now and up after the next frame, as a tap
    // on it would be, and only while that control could take a tap.
    void HandleKey(const SDL_KeyboardEvent& key) {
        if (key.repeat != 0 || keyTouch) return;
        const std::optional<std::string> name = KeyNameOf(key.keysym.sym, key.keysym.mod);
        if (!name) return;
        dirty = true;
        if (*name == "f11") {
            window.SetFullscreen(!window.fullscreen());
            ApplyWindowSize();
            return;
        }
        const std::optional<std::string> control = ControlForKey(world, *name);
        if (!control) return;
        const ControlState state = DescribeControl(world, FindControlObject(world, *control));
        if (!state.interactable || !state.center) return;
        world.input().PushPointerDown(*state.center);
        keyTouch = *state.center;
    }

    void EndKeyTouch() {
        if (!keyTouch) return;
        world.input().PushPointerUp(*keyTouch);
        keyTouch.reset();
        dirty = true;
    }

    // Returns false when the game should end. waitMs < 0 polls.
    bool PumpEvents(int waitMs) {
        SDL_Event e;
        bool have = waitMs >= 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
        while (have) {
            const platform::EventOutcome out = router.Handle(e, window.letterbox());
            if (out.quit) return false;
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                window.NoteWindowedGeometry();
            }
            // Shown, exposed, resized: the window's pixels may be gone.
            if (e.type == SDL_WINDOWEVENT) backend.RedrawWholeNextFrame();
            if (e.type == SDL_KEYDOWN) HandleKey(e.key);
            if (out.resized) ApplyWindowSize();
            dirty = dirty || out.redraw;
            have = SDL_PollEvent(&e) != 0;
        }
        return true;
    }

    // How long the loop may sleep before the next frame: 0 draws at once,
    // INT64_MAX waits for an event. Timed waits (a pacing timer, a cooldown)
    // wake the loop only when they are due, not every frame.
    std::int64_t SleepMicros() {
        if (dirty || platformServices.toasts().active() || platformServices.shake().active()) {
            return 0;
        }
        return world.IdleMicros();
    }

    // Only ambient animation moves, and nothing else is due within the calmer
    // frame (the loading bar's steps, say, keep their pace).
    bool OnlyAmbientMotion() {
        return !dirty && !platformServices.toasts().active() &&
               !platformServices.shake().active() && world.OnlyAmbientMotion() &&
               world.IdleMicrosBesidesAmbient() >= kAmbientFrameMicros;
    }

    void Loop() {
        last = NowMicros();
        while (true) {
            if (router.inBackground()) {
                if (!PumpEvents(kIdleWaitMs)) return;
                last = NowMicros();  // time away is nobody's frame
                continue;
            }
            const std::int64_t sleep = SleepMicros();
            bool capDelta = false;
            if (sleep > kFrameMicros) {
                const bool forever = sleep == INT64_MAX;
                const std::int64_t waitMs = forever ? kIdleWaitMs : sleep / 1000;
                if (!PumpEvents(static_cast<int>(std::min<std::int64_t>(waitMs, kIdleWaitMs)))) {
                    return;
                }
                if (router.inBackground()) continue;
                // Woken with nothing due and nothing new: keep sleeping.
                if (forever && SleepMicros() != 0) continue;
                // Idle time is nobody's frame when nothing was waiting on the clock.
                capDelta = forever;
            } else if (sleep == 0 && OnlyAmbientMotion()) {
                // Breathing and swaying alone show as well at half the rate, for
                // half the CPU; a touch meanwhile ends the wait.
                const std::int64_t wait = kAmbientFrameMicros - (NowMicros() - last);
                if (!PumpEvents(wait > 1000 ? static_cast<int>(wait / 1000) : -1)) return;
                if (router.inBackground()) continue;
            } else if (!PumpEvents(-1)) {
                return;
            }
            const std::int64_t start = NowMicros();
            Frame(start, capDelta);
            Pace(start);
        }
    }

    // A display not asked before gets its renderer question once the first
    // frame shows, and the answer is collected on a later frame, for the next
    // start (renderer_choice.h).
    void AskRendererAfterFirstFrame() {
        if (!rendererChoice.question) return;
        rendererChoice.question->Ask();
        rendererChoice.RememberAnswer();
    }

    // One frame: the world's tick, its drawing, and what follows a shown frame.
    void Frame(std::int64_t start, bool capDelta) {
        dirty = false;
        std::int64_t delta = std::max<std::int64_t>(start - last, 1);
        if (capDelta) delta = std::min(delta, kFrameMicros);
        last = start;
        platformServices.toasts().Advance(delta);
        platformServices.shake().Apply(world.mainCamera(), delta);
        world.Tick(delta);
        EndKeyTouch();
        UpdateBarColour();
        const std::string& scene = world.scenes().GetActiveScene().name;
        startupTrace.Frame(scene);
        AskRendererAfterFirstFrame();
        // Rasterised once the first frame shows: nobody looks at the icon before.
        if (!iconSet) {
            window.SetIconFromSvg((assets / "icon" / "plumora.svg").string());
            iconSet = true;
        }
        // The pictures' proof goes on while the loading scene shows; play waits for it.
        if (!assetsProved) {
            assetsProved = ReportDecodeProof(images, scene != scenes::kLoadingScene);
        }
#ifdef __EMSCRIPTEN__
        platform::web::NoteFrameDrawn();
#endif
    }

#ifdef __EMSCRIPTEN__
    // The page's animation frame: Loop's choices, made once a display frame
    // instead of by sleeping (a frame is drawn when Loop would have woken).
    void BrowserFrame() {
        PumpEvents(-1);  // a page is closed by the browser, not by the game
        const std::int64_t now = NowMicros();
        if (router.inBackground()) {
            last = now;
            return;
        }
        const std::int64_t sleep = SleepMicros();
        if (sleep == INT64_MAX) {
            idleSinceFrame = true;
            return;
        }
        // Half a display frame early is on time: the next call comes a frame later.
        const std::int64_t since = now - last + kFrameMicros / 2;
        if (sleep > since) return;
        if (sleep == 0 && OnlyAmbientMotion() && since < kAmbientFrameMicros) return;
        Frame(now, std::exchange(idleSinceFrame, false));
    }
    bool idleSinceFrame = false;
    std::unique_ptr<WindowDumpSource> dumpSource;
    std::unique_ptr<StateDump> stateDump;  // window.plumoraDump()
#endif

    // With real vsync the present has already waited for the display and
    // nothing is left to sleep. Drivers that only claim vsync (software, or
    // Mesa's llvmpipe under Xvfb) return at once and would spin the CPU.
    static void Pace(std::int64_t frameStart) {
        const std::int64_t left = kFrameMicros - (NowMicros() - frameStart);
        if (left > 1000) SDL_Delay(static_cast<Uint32>(left / 1000));
    }

    // Destroyed in reverse: the world goes before the store and the sound it
    // may still write to or stop, the textures before their renderer.
    platform::RendererChoice rendererChoice;  // its child ends with the game
    EarlyWork early;
    std::filesystem::path assets;
    std::filesystem::path dataFolder;
    std::filesystem::path windowFile;
    std::string barSprite = "\n";  // no picture read yet
    PlatformServices platformServices;
    engine::World world;
    platform::SdlEventRouter router;
    platform::SdlWindow window;
    platform::ImageCache images;
    platform::TextCache texts;
    platform::SdlRenderBackend backend;
    bool dirty = true;
    std::int64_t last = 0;                    // when the last frame started
    std::optional<engine::Vector2> keyTouch;  // a key's touch, lifted after one frame
    StartupTrace startupTrace;
    bool assetsProved = false;
    bool iconSet = false;
};

}  // namespace

int RunWindowed(const AppOptions& options, const std::filesystem::path& assetFolder) {
    // Before any thread starts (sdl_runtime.h).
    platform::NoComposeTable noCompose;
    // Decided before SDL's video starts; a question still to ask has its child
    // process forked here, and it asks after the first frame. A browser picks
    // its own renderer and has no child processes.
#ifdef __EMSCRIPTEN__
    platform::RendererChoice renderer;
#else
    platform::RendererChoice renderer =
        platform::ChooseRenderer(platform::ResolveDataFolder(options.dataDir));
#endif
    // After that fork, which is safe only with no other thread.
    EarlyWork early{&noCompose,
                    platform::StartAside([assetFolder] { return PrepareScenes(assetFolder); }),
                    platform::StartAside(platform::TextCache::FindFontFiles)};
#ifdef __EMSCRIPTEN__
    // The frames run after this returns, so SDL and the game stay for good.
    static platform::SdlRuntime sdl(SDL_INIT_VIDEO);
    if (!sdl.ok() || !VideoDriverShowsAWindow()) return 1;
    auto* game = new WindowedGame(options, assetFolder, std::move(renderer), std::move(early));
    game->RunInBrowser();
    return 1;  // reached only when the game could not start
#else
    platform::SdlRuntime sdl(SDL_INIT_VIDEO);
    if (!sdl.ok() || !VideoDriverShowsAWindow()) return 1;
    WindowedGame game(options, assetFolder, std::move(renderer), std::move(early));
    return game.Run();
#endif
}

}  // namespace app
