/*
 * Times one bird texture drawn plain, tinted and faded on the same offscreen renderer, so the gaps
 * between the three medians show what modulation adds.
 */
#include "tint_cost_bench.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/sdl/image_cache.h"
#include "platform/sdl/offscreen_target.h"

namespace bench {
namespace {

enum class Mod { None, Color, Alpha };

// Needs at least one frame, as the median is read from the sorted times.
double MedianFrame(SDL_Renderer* r, SDL_Texture* t, Mod mod, int frames) {
    std::vector<double> ms;
    for (int f = 0; f < frames; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < 60; ++i) {
            // The tint changes with every copy; green peaks at 59 * 4 = 236, within a byte.
            if (mod == Mod::Color) SDL_SetTextureColorMod(t, 255, static_cast<Uint8>(i * 4), 80);
            if (mod == Mod::Alpha) SDL_SetTextureAlphaMod(t, static_cast<Uint8>(100 + i));
            // Six columns by ten rows: the last bird ends at (484, 1004), inside the 540x1080
            // target, so none is clipped.
            const SDL_FRect dst{static_cast<float>(20 + (i % 6) * 80),
                                static_cast<float>(40 + (i / 6) * 100), 64.0f, 64.0f};
            SDL_RenderCopyF(r, t, nullptr, &dst);
        }
        // SDL may queue the copies until the present, so it is timed too.
        SDL_RenderPresent(r);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // Modulation stays on the shared texture and would leak into the next pass.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

TintCost MeasureTintCost(const std::filesystem::path& artFolder, int frames) {
    platform::OffscreenTarget target({540, 1080});
    platform::ImageCache images(target.renderer(), artFolder);
    SDL_Texture* bird = images.Get("bird_body.svg", 64.0f, 64.0f);
    TintCost cost;
    if (bird == nullptr) return cost;
    cost.plainMs = MedianFrame(target.renderer(), bird, Mod::None, frames);
    cost.colorModMs = MedianFrame(target.renderer(), bird, Mod::Color, frames);
    cost.alphaModMs = MedianFrame(target.renderer(), bird, Mod::Alpha, frames);
    return cost;
}

}  // namespace bench
