// plumora_start_floor: the floor of the window game's start-up. A bare SDL
// program doing the work the game's first frame needs, and nothing of the
// game: SDL's video, a window of the game's size and flags, SDL's software
// renderer with vsync (what the game draws with where OpenGL runs on the
// CPU), a picture the size of the loading background (607x1080 for the
// 540x1080 window, in the format SDL_image rasterises to) made into a texture
// and drawn over the window, and the present. Then it writes the trace line
// the game writes for its first frame and waits to be ended. Its video starts
// without Xlib's compose table, as the game's does (sdl_runtime.cpp): the
// floor is the cheapest way to that frame, not SDL's defaults.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    constexpr int kWidth = 540;
    constexpr int kHeight = 1080;
    constexpr int kPictureWidth = 607;
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    if (renderer == nullptr || picture == nullptr) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    // A night sky's gradient, so the copy is of real pixels.
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * picture->pitch);
        const Uint32 shade = static_cast<Uint32>(20 + y * 60 / kHeight);
        for (int x = 0; x < kPictureWidth; ++x) row[x] = 0xff000000u | (shade << 16) | shade;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    const SDL_Rect cover{(kWidth - kPictureWidth) / 2, 0, kPictureWidth, kHeight};
    SDL_RenderCopy(renderer, texture, nullptr, &cover);
    SDL_RenderPresent(renderer);
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(stderr, "startup-trace: frame scene=Loading monotonic_us=%lld\n",
                 static_cast<long long>(now.count()));
    std::fflush(stderr);
    // A timed wait: SDL turns SIGTERM into SDL_QUIT only when it pumps events,
    // and a wait with no timeout sleeps in poll() through the signal.
    SDL_Event e{};
    while (e.type != SDL_QUIT) {
        if (SDL_WaitEventTimeout(&e, 10) == 0) e.type = 0;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
