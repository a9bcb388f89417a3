#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "platform/sdl/renderer_choice.h"

namespace platform {
namespace {

// Tries with vsync first and again without it, since a driver may refuse the flag. A kind of 0
// leaves the choice of driver to SDL.
SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 kind) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_PRESENTVSYNC);
    return r != nullptr ? r : SDL_CreateRenderer(window, -1, kind);
}

// A remembered place is used only while some display still shows a good part
// of the window (a monitor may have been unplugged since).
bool OnSomeDisplay(WindowPosition p, engine::ScreenSize size) {
    // The overlap must be at least 64 by 64 on a single display. On a 1920 wide display at 0, a
    // window at x 1880 shows 40 columns and is rejected; at x 1800 it shows 120 and passes if the
    // height does too.
    const SDL_Rect window{p.x, p.y, size.width, size.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display{};
        SDL_Rect overlap{};
        if (SDL_GetDisplayBounds(i, &display) == 0 &&
            SDL_IntersectRect(&window, &display, &overlap) == SDL_TRUE && overlap.w >= 64 &&
            overlap.h >= 64) {
            return true;
        }
    }
    return false;
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) : logicalSize(options.logicalSize) {
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (options.position && OnSomeDisplay(*options.position, logicalSize)) {
        x = options.position->x;
        y = options.position->y;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, logicalSize.width, logicalSize.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        engine::Log::Error(std::string("window: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumWindowSize.width, kMinimumWindowSize.height);
    // Has to come before full screen, where the geometry is no longer noted.
    NoteWindowedGeometry();
    if (options.fullscreen) SetFullscreen(true);
    if (options.softwareRenderer) {
        // Presenting through a GL texture would bring Mesa back in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    renderer_ = CreateRenderer(window_, options.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0);
    // An explicit SDL_RENDER_DRIVER is the player's choice and is kept. Where
    // the choice was made beforehand (renderer_choice.h) this is only a net.
    if (renderer_ != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
        IsCpuOpenGl(renderer_)) {
        engine::Log::Info("renderer: OpenGL has no GPU here; SDL's software renderer is cheaper");
        // The old renderer goes first because SDL allows a window only one, and the hint is set
        // before the new one is created so that it takes effect.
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
    // Read back from the renderer because CreateRenderer may have fallen back to one without
    // vsync.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Log::Info(std::string("renderer: ") + info.name + (vsync_ ? " with vsync" : ""));
    Refresh();
    engine::Log::Info("window: " + std::to_string(windowedSize_.width) + "x" +
                      std::to_string(windowedSize_.height) + " at " +
                      std::to_string(windowedPosition_.x) + "," +
                      std::to_string(windowedPosition_.y) + (fullscreen() ? ", full screen" : ""));
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it is destroyed first.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void SdlWindow::SetFullscreen(bool on) {
    if (window_ == nullptr || on == fullscreen()) return;
    // Noted before the switch: afterwards the full screen flag makes NoteWindowedGeometry return
    // without storing anything.
    if (on) NoteWindowedGeometry();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::Log::Warning(std::string("window: full screen: ") + SDL_GetError());
    }
    // Back as the window it was, whatever size the driver would restore.
    if (!on && windowedSize_.width > 0) {
        // Size before position, both from the last note. A width of 0 would mean that none was
        // ever stored.
        SDL_SetWindowSize(window_, windowedSize_.width, windowedSize_.height);
        SDL_SetWindowPosition(window_, windowedPosition_.x, windowedPosition_.y);
    }
    Refresh();
}

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers
    // the mode SetFullscreen uses.
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::NoteWindowedGeometry() {
    if (window_ == nullptr) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    SDL_GetWindowPosition(window_, &windowedPosition_.x, &windowedPosition_.y);
    SDL_GetWindowSize(window_, &windowedSize_.width, &windowedSize_.height);
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    windowedBorders_ = {top, left};
}

void SdlWindow::SetIconFromSvg(const std::string& svgFile) {
    if (window_ == nullptr) return;
    constexpr int kIconSize = 64;
    SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
    SDL_Surface* icon = file != nullptr ? IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (file != nullptr) SDL_RWclose(file);
    // Covers both a file that did not open and one that did not parse; the window then keeps the
    // icon it had.
    if (icon == nullptr) {
        engine::Log::Warning("window: no icon from " + svgFile + ": " + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL copies the pixels for the icon, so the surface is still ours to free.
    SDL_FreeSurface(icon);
}

void SdlWindow::Refresh() {
    if (window_ == nullptr) return;
    engine::ScreenSize window;
    engine::ScreenSize drawable;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    // Without a renderer, or when the query fails, the drawable is taken to be as large as the
    // window. On a high-density screen the two differ: a 540x1080 window may have a 1080x2160
    // drawable, and the letterbox is given both.
    if (renderer_ == nullptr ||
        SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height) != 0) {
        drawable = window;
    }
    letterbox_ = Letterbox(PortraitShape(drawable), window, drawable);
}

}  // namespace platform
