#pragma once
// Finds the game's font files: Quicksand, through fontconfig where it was
// built in, else on the paths Debian's fonts-quicksand installs to.

#include <filesystem>
#include <string_view>

namespace platform {

// style: "Bold", "Medium", "Regular" or "Light". Empty when not installed.
std::filesystem::path FindQuicksand(std::string_view style);

}  // namespace platform
