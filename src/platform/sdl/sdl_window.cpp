#include "platform/sdl/sdl_window.h"

#include <cstring>

#include "engine/log.h"

namespace platform {
namespace {

// OpenGL drawn by the CPU (Mesa's llvmpipe or softpipe, e.g. under Xvfb or
// in a virtual machine) costs several times SDL's own software renderer.
bool IsOpenGlWithoutGpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name =
        getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    return name != nullptr &&
           (std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
            std::strstr(name, "Software Rasterizer") != nullptr);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 kind) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_PRESENTVSYNC);
    return r != nullptr ? r : SDL_CreateRenderer(window, -1, kind);
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : logicalSize(options.logicalSize) {
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, logicalSize.width, logicalSize.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        engine::Log::Error(std::string("window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 120, 160);
    if (options.softwareRenderer) {
        // Presenting through a GL texture would bring Mesa back in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    renderer_ = CreateRenderer(window_, options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0);
    // An explicit SDL_RENDER_DRIVER is the player's choice and is kept.
    if (renderer_ != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
        IsOpenGlWithoutGpu(renderer_)) {
        engine::Log::Info("renderer: OpenGL has no GPU here; SDL's software renderer is cheaper");
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = CreateRenderer(window_, SDL_RENDERER_SOFTWARE);
    }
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
