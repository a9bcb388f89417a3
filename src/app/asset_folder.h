#pragma once
// Which assets folder the game reads: --assets, else one found from the
// executable, so the game starts from any working folder:
//   <bin>/../share/plumora      an installed game (cmake --install)
//   <folder>/assets             next to the binary or in a folder above it
//                               (the build tree links one next to the binary;
//                               a build inside the repository finds the
//                               repository's own)
// A folder counts only when it holds the game's level document.

#include <filesystem>
#include <optional>

namespace app {

// Empty when no folder was found (the caller says so and names --assets).
std::filesystem::path ResolveAssetFolder(const std::optional<std::filesystem::path>& given,
                                         const std::filesystem::path& executable);

// This process's executable (/proc/self/exe); empty when unknown.
std::filesystem::path ExecutablePath();

}  // namespace app
