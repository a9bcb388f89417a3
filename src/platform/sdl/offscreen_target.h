#pragma once
// A frame with no window: a software renderer drawing into a surface of the
// game's size. Needs no video driver, so tests, screenshots and the scripted
// runner draw exactly what a player would see, byte for byte the same on any
// machine.

#include <SDL.h>

#include "engine/render_backend.h"

namespace platform {

class OffscreenTarget {
public:
    explicit OffscreenTarget(engine::ScreenSize size);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    engine::ScreenSize size() const { return size_; }

    // The colour at a pixel as 0xRRGGBBAA; 0 outside the surface.
    std::uint32_t PixelAt(int x, int y) const;

private:
    engine::ScreenSize size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
