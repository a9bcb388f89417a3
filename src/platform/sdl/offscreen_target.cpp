/*
 * Pairs a 32-bit surface with a software renderer that draws into it, and reads single pixels back
 * from that surface.
 */
#include "platform/sdl/offscreen_target.h"

#include <string>

#include "engine/log.h"

namespace platform {

OffscreenTarget::OffscreenTarget(engine::ScreenSize size) : size_(size) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        engine::Log::Error(std::string("offscreen frame: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it still refers to the surface.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::uint32_t OffscreenTarget::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // pitch counts bytes, so the row is found through a byte pointer and only then indexed in
    // pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
    // Opaque red comes out as 0xFF0000FF.
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
}

}  // namespace platform
