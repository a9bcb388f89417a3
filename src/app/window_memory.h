#pragma once
// The window as it was last closed: its place and size as a window, and
// whether it was full screen. Kept in a small text file of its own in the
// data folder, not in the preference store: it belongs to this desktop, not
// to the player's progress. A missing file is a first start; a broken one is
// ignored with a warning (and replaced at the next close); one that is not a
// regular file (a FIFO, a link to a device) or far too long is also moved
// aside as window.txt.broken.

#include <filesystem>
#include <optional>

#include "engine/render_backend.h"
#include "platform/sdl/sdl_window.h"

namespace app {

struct WindowState {
    platform::WindowPosition position;
    engine::ScreenSize size;
    bool fullscreen = false;
    bool operator==(const WindowState&) const = default;
};

// "window.txt" in the data folder.
std::filesystem::path WindowStateFile(const std::filesystem::path& dataFolder);

std::optional<WindowState> ReadWindowState(const std::filesystem::path& file);
// Written whole (a temporary file renamed over the old one); false on failure.
bool WriteWindowState(const std::filesystem::path& file, const WindowState& state);

// The remembered window in the options of a new window; a size or full screen
// asked for on the command line wins over the remembered one.
void RecallWindow(const std::optional<WindowState>& state, bool sizeGiven, bool fullscreenGiven,
                  platform::WindowOptions& options);
// SDL reports a window's place as the corner of its inside, while a window
// manager puts a new window's frame at the place SDL asks for (X11). So the
// corner remembered is the frame's: the inside's would bring the window back
// lower by its title bar at every start.
platform::WindowPosition FrameCorner(platform::WindowPosition inside, platform::FrameBorders frame);
// What to remember of a window being closed; its geometry is noted once more
// first, as the frame's size may have come after its last move.
WindowState StateOf(platform::SdlWindow& window);

}  // namespace app
