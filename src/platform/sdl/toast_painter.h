#pragma once
// Draws the current toast over the game: white text on a rounded dark pill,
// low on the screen, like a phone's short system message.

#include <SDL.h>

#include "engine/render_backend.h"
#include "platform/sdl/text_cache.h"
#include "platform/system/toast_queue.h"

namespace platform {

class ToastPainter {
public:
    explicit ToastPainter(SDL_Renderer* renderer) : renderer(renderer) {}
    ~ToastPainter();
    ToastPainter(const ToastPainter&) = delete;
    ToastPainter& operator=(const ToastPainter&) = delete;

    // In the game's pixels (the renderer's viewport is the game's rectangle).
    void Paint(const ToastFrame& toast, engine::ScreenSize screen, TextCache& texts);

private:
    SDL_Texture* Pill(int width, int height);

    SDL_Renderer* renderer;
    SDL_Texture* pill = nullptr;
    int pillWidth = 0;
    int pillHeight = 0;
};

}  // namespace platform
