// plumora_sdl_bench                 frame cost of the SDL backend against bare SDL calls
// plumora_sdl_bench --idle-cpu GAME CPU use of the game's idle window (run under Xvfb)
// plumora_sdl_bench --startup GAME  start-up time and peak memory of the window game (Xvfb)

#include <SDL.h>
#include <SDL_ttf.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board_scene.h"
#include "frame_cost_bench.h"
#include "idle_cpu.h"
#include "platform/sdl/mixer_audio_backend.h"
#include "startup.h"
#include "tint_cost_bench.h"

namespace {

constexpr double kFrameRatioTarget = 1.25;
constexpr double kIdleCpuTarget = 2.0;
constexpr double kBreathingCpuTarget = 12.0;

int FrameCost() {
    const std::filesystem::path art =
        std::filesystem::temp_directory_path() / ("plumora-sdl-bench-" + std::to_string(getpid()));
    bench::WriteBoardArt(art);
    TTF_Init();
    const bench::FrameCost cost = bench::MeasureFrameCost(art, 16, 25);
    const bench::TintCost tint = bench::MeasureTintCost(art, 200);
    TTF_Quit();
    std::filesystem::remove_all(art);
    std::printf("board frame, 540x1080 software renderer, ~120 quads + 4 texts\n");
    std::printf("  SdlRenderBackend  %.3f ms (median)\n", cost.backendMs);
    std::printf("  bare SDL floor    %.3f ms (median)\n", cost.floorMs);
    std::printf("  ratio             %.3f (target <= %.2f) %s\n", cost.ratio(), kFrameRatioTarget,
                cost.ratio() <= kFrameRatioTarget ? "ok" : "OVER");
    std::printf(
        "60 birds of 64 px by RenderCopy: plain %.3f ms, colour-modulated %.3f ms, "
        "alpha-modulated %.3f ms (median)\n",
        tint.plainMs, tint.colorModMs, tint.alphaModMs);
    return 0;
}

// The window settles its ambient animation 8 s after the last thing moved (the
// entry flights end about 5 s after launch); the measure starts once that has
// happened, and a first figure shows the seconds before it.
constexpr double kSettleSeconds = 16.0;

int IdleCpu(const std::string& game) {
    // Level 1 is in play from about 3.5 s and its entry flights end by about
    // 5 s; the birds breathe from then until the settle.
    const double breathing = bench::MeasureIdleCpu(game, 6.0, 6.0);
    std::printf(
        "window CPU from 6 s to 12 s, level 1's birds breathing: %.2f%% of one core "
        "(target <= %.0f%%) %s\n",
        breathing, kBreathingCpuTarget, breathing <= kBreathingCpuTarget ? "ok" : "OVER");
    const double percent = bench::MeasureIdleCpu(game, kSettleSeconds, 10.0);
    if (percent < 0.0) {
        std::printf("idle CPU: the game did not run (is DISPLAY set? run under xvfb-run)\n");
        return 1;
    }
    std::printf(
        "idle window CPU over 10 s, from %.0f s untouched: %.2f%% of one core "
        "(target < %.1f%%) %s\n",
        kSettleSeconds, percent, kIdleCpuTarget, percent < kIdleCpuTarget ? "ok" : "OVER");
    return 0;
}

// Opening sound as the game does, where there may be no device: the cost on
// the start-up path (construction) and at the end (destruction), 7 runs.
void AudioOpen() {
    std::vector<double> openMs;
    std::vector<double> closeMs;
    bool device = false;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        auto audio = std::make_unique<platform::MixerAudioBackend>(".");
        const auto t1 = std::chrono::steady_clock::now();
        device = audio->hasDevice();
        audio.reset();
        const auto t2 = std::chrono::steady_clock::now();
        openMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        closeMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::sort(openMs.begin(), openMs.end());
    std::sort(closeMs.begin(), closeMs.end());
    std::printf(
        "sound opening (%s): open min %.2f median %.2f max %.2f ms; "
        "close min %.2f median %.2f max %.2f ms\n",
        device ? "a device" : "no device", openMs.front(), openMs[3], openMs.back(),
        closeMs.front(), closeMs[3], closeMs.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--idle-cpu") return IdleCpu(argv[2]);
    // --startup GAME [LAUNCHES [SECONDS_AT_LEVEL_907]]
    if (argc >= 3 && argc <= 5 && std::string(argv[1]) == "--startup") {
        const int runs = argc >= 4 ? std::atoi(argv[3]) : 9;
        const double hold = argc >= 5 ? std::atof(argv[4]) : 20.0;
        return bench::MeasureStartup(argv[2], std::max(runs, 1), std::max(hold, 0.0));
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--idle-cpu|--startup PATH_TO_PLUMORA]\n", argv[0]);
        return 64;
    }
    AudioOpen();
    return FrameCost();
}
