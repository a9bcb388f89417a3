/*
 * Produces one still picture of the game. Scenes are registered before the frame is prepared,
 * because the asset check needs both the list of images they draw and the frame's own image and
 * text sources. The first scene then plays at a fixed step, and the toasts advance by the same
 * delta as the world so both stand at one moment in the picture.
 */
#include "app/screenshot_run.h"

#include <cmath>

#include "app/platform_services.h"
#include "app/scene_registry.h"
#include "app/startup_check.h"
#include "engine/frame_clock.h"
#include "engine/log.h"
#include "platform/sdl/headless_frame.h"
#include "platform/sdl/sdl_runtime.h"

namespace app {

int RunScreenshot(const AppOptions& options, const std::filesystem::path& assetFolder) {
    // Headless: no sound card is needed, and none is touched.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SdlRuntime sdl(0);
    if (!sdl.ok()) return 1;
    PlatformServices platformServices(options, assetFolder, RunKind::Headless);
    platform::HeadlessFrame frame(assetFolder / "art");
    engine::World world;
    BindServices(world, platformServices.services());
    world.SetScreenSize(options.size);

    const SceneRegistration scenes = RegisterScenes(world, platformServices.services());
    if (!scenes.ok) {
        engine::Log::Error("cannot start: " + scenes.error);
        return 1;
    }
    if (!frame.Prepare(world.screen())) return 1;
    // Missing assets don't stop the run; the result only turns the final status from 0 into 2.
    const bool assetsOk =
        ReportStartupProblems(CheckAssets(*frame.images(), *frame.texts(), scenes.images));
    if (world.scenes().sceneCountInBuildSettings() > 0) world.scenes().LoadScene(0);

    engine::FixedStepClock clock(60);
    // A settle time of 1.5 s gives 90 ticks; 0 s is raised to one, so the world has ticked before
    // it is drawn.
    const auto frames = std::max<long>(1, std::lround(options.settleSeconds * 60.0));
    for (long i = 0; i < frames; ++i) {
        const std::int64_t delta = clock.NextDeltaMicros();
        platformServices.toasts().Advance(delta);
        world.Tick(delta);
    }
    if (!frame.WritePng(world, *options.screenshot, &platformServices.toasts())) return 1;
    engine::Log::Info("screenshot: wrote " + options.screenshot->string());
    return assetsOk ? 0 : 2;
}

}  // namespace app
