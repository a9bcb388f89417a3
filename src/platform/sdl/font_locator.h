#pragma once
// Finds the game's font files: Quicksand, through fontconfig where it was
// built in, else on the paths Debian's fonts-quicksand installs to.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// For each style ("Bold", "Medium", "Regular", "Light") its file, or an
// empty path when that weight is not installed. One fontconfig load serves
// all of them (loading its configuration is the slow part).
std::map<std::string, std::filesystem::path, std::less<>> FindQuicksand(
    const std::vector<std::string>& styles);

}  // namespace platform
