/*
 * Copies a renderer's whole output into a surface and saves that as a PNG. The viewport is changed
 * for the read and put back straight after it, whether or not the read worked, so later drawing is
 * unaffected. Read and save failures share one exit that frees the surface and logs the reason.
 */
#include "platform/sdl/frame_capture.h"

#include <SDL_image.h>

#include <string>

#include "engine/log.h"

namespace platform {

bool SaveFramePng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 ||
        h <= 0) {
        engine::Log::Error("screenshot " + file.string() + ": no frame to read");
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        engine::Log::Error("screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    // The viewport would clip the read to the game's rectangle: read the whole output.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    // Surface and read use the same pixel format, so the bytes go in unconverted; the pitch is
    // passed because rows may be padded.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    std::string why = ok ? "" : SDL_GetError();
    if (ok && IMG_SavePNG(surface, file.c_str()) != 0) {
        ok = false;
        why = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    if (!ok) engine::Log::Error("screenshot " + file.string() + ": " + why);
    return ok;
}

}  // namespace platform
