// Plumora: command line, logging, then the windowed game or a screenshot.

#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/asset_folder.h"
#include "app/screenshot_run.h"
#include "app/script_runner.h"
#include "app/windowed_game.h"
#include "engine/log.h"
#include "platform/sdl/sdl_log_sink.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program = argc > 0 ? argv[0] : "plumora";
    if (app::WantsHeadless(args)) return app::RunHeadlessCommandLine(args, program);
    const app::ParsedOptions parsed = app::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << program << ": " << parsed.error << "\n" << app::UsageText(program);
        return 64;
    }
    if (parsed.options.help) {
        std::cout << app::UsageText(program);
        return 0;
    }
    if (parsed.options.version) {
        std::cout << app::VersionText();
        return 0;
    }

    platform::SdlLogSink sdlLog;
    engine::ScopedLogSink logTo(sdlLog);
    const std::filesystem::path assets =
        app::ResolveAssetFolder(parsed.options.assets, app::ExecutablePath());
    if (assets.empty()) {
        engine::Log::Error(
            "no assets folder found from " + app::ExecutablePath().string() +
            " (looked in ../share/plumora and for an assets folder); use --assets DIR");
        return 1;
    }
    engine::Log::Info("assets: " + assets.string());

    if (parsed.options.screenshot) return app::RunScreenshot(parsed.options, assets);
    return app::RunWindowed(parsed.options, assets);
}
