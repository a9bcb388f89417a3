#include "platform/sdl/backdrop_colour.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

std::optional<engine::Color> MeanColourOfPicture(const std::filesystem::path& file) {
    // Small is enough for a mean, and cheap for a picture drawn for 1080x1920.
    constexpr int kWidth = 18;
    constexpr int kHeight = 32;
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    if (in == nullptr) return std::nullopt;
    SDL_Surface* loaded =
        file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(in, kWidth, kHeight) : IMG_Load_RW(in, 0);
    SDL_RWclose(in);
    if (loaded == nullptr) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return std::nullopt;
    double sum[3] = {0.0, 0.0, 0.0};
    double weight = 0.0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + 4 * x;
            const double a = p[3] / 255.0;
            for (int c = 0; c < 3; ++c) sum[c] += a * p[c];
            weight += a;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (weight <= 0.0) return std::nullopt;
    return engine::Color{static_cast<float>(sum[0] / weight / 255.0),
                         static_cast<float>(sum[1] / weight / 255.0),
                         static_cast<float>(sum[2] / weight / 255.0)};
}

}  // namespace platform
