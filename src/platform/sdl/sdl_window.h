#pragma once
// The game's window: resizable, portrait by default, drawn at the drawable's
// pixel size on high-density screens, with a renderer paced by vsync where
// the driver has it. The letterbox follows every resize.

#include <SDL.h>

#include <string>

#include "engine/render_backend.h"
#include "platform/sdl/letterbox.h"

namespace platform {

struct WindowOptions {
    std::string title = "Plumora";
    engine::ScreenSize logicalSize{540, 1080};
    // Forces SDL's software renderer (what the benchmarks and screenshots use).
    bool softwareRenderer = false;
};

class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 windowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }
    // Whether presenting waits for the display (else the loop paces itself).
    bool vsync() const { return vsync_; }

    // Re-reads the window and drawable sizes (after a resize or a display change).
    void Refresh();
    const Letterbox& letterbox() const { return letterbox_; }

private:
    engine::ScreenSize logicalSize;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    Letterbox letterbox_;
};

}  // namespace platform
