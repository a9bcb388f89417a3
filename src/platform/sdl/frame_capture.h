#pragma once
// Writes what a renderer has drawn to a PNG file. On a window's renderer call
// it after drawing and before presenting (presenting may discard the pixels);
// on an offscreen target any time after drawing.

#include <SDL.h>

#include <filesystem>

namespace platform {

// False, with an error logged naming the file, when nothing was written.
bool SaveFramePng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform
