#pragma once
// The "WxH" value of --size, shared by the windowed and the headless command lines.

#include <string>

#include "engine/render_backend.h"

namespace app {

// False for anything but two whole numbers from 64 to 8192 joined by x or X.
bool ParseSize(const std::string& text, engine::ScreenSize& size);

}  // namespace app
