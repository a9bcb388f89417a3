#pragma once
// The game's window: resizable, portrait by default, drawn at the drawable's
// pixel size on high-density screens, with a renderer paced by vsync where
// the driver has it. The game takes the window's shape within the portrait
// range (the letterbox follows every resize); a window can go full screen and
// back, and remembers the place and size it had as a window meanwhile.

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/render_backend.h"
#include "platform/sdl/letterbox.h"

namespace platform {

struct WindowPosition {
    int x = 0;
    int y = 0;
    bool operator==(const WindowPosition&) const = default;
};

// How far a window manager's frame reaches beyond the window's inside, above
// and to its left (0 where there is no frame, or the desktop does not say).
struct FrameBorders {
    int top = 0;
    int left = 0;
};

// Below this the board and its buttons are too small to hit.
inline constexpr engine::ScreenSize kMinimumWindowSize{320, 568};

struct WindowOptions {
    std::string title = "Plumora";
    engine::ScreenSize logicalSize{540, 1080};
    // Forces SDL's software renderer: what the benchmarks and screenshots use,
    // and where renderer_choice.h found no GPU.
    bool softwareRenderer = false;
    // Where SDL asks the desktop to put the window: the top-left corner of its
    // frame (X11 window managers place the frame there); centred when empty or
    // on no display.
    std::optional<WindowPosition> position = std::nullopt;
    bool fullscreen = false;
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

    // Full screen on the window's display (at its desktop resolution) or back.
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // Keeps the window's place and size while it is a window, not full screen,
    // maximised or minimised: what it should come back as next time.
    void NoteWindowedGeometry();
    // The corner of the window's inside, as SDL reports it, and its frame then.
    WindowPosition windowedPosition() const { return windowedPosition_; }
    FrameBorders windowedBorders() const { return windowedBorders_; }
    engine::ScreenSize windowedSize() const { return windowedSize_; }

    // The window's icon, from an SVG rendered at a size a window manager shows.
    void SetIconFromSvg(const std::string& svgFile);

private:
    engine::ScreenSize logicalSize;
    WindowPosition windowedPosition_;
    FrameBorders windowedBorders_;
    engine::ScreenSize windowedSize_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    Letterbox letterbox_;
};

}  // namespace platform
