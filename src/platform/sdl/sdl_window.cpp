#include "platform/sdl/sdl_window.h"

#include "engine/log.h"

namespace platform {

SdlWindow::SdlWindow(const WindowOptions& options) : logicalSize(options.logicalSize) {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, logicalSize.width, logicalSize.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        engine::Log::Error(std::string("window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 120, 160);
    const Uint32 kind = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, kind | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, kind);
    if (renderer_ == nullptr) {
        engine::Log::Error(std::string("renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Log::Info(std::string("renderer: ") + info.name + (vsync_ ? " with vsync" : ""));
    Refresh();
}

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlWindow::Refresh() {
    if (window_ == nullptr) return;
    engine::ScreenSize window;
    engine::ScreenSize drawable;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    if (renderer_ == nullptr ||
        SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height) != 0) {
        drawable = window;
    }
    letterbox_ = Letterbox(logicalSize, window, drawable);
}

}  // namespace platform
