#pragma once
// Which assets folder the game reads: --assets, else the folder the build was
// made from (when it still exists), else an "assets" folder next to the
// executable or in one of its parent folders (an installed or moved game).

#include <filesystem>
#include <optional>

namespace app {

std::filesystem::path ResolveAssetFolder(const std::optional<std::filesystem::path>& given,
                                         const std::filesystem::path& builtIn,
                                         const std::filesystem::path& executable);

// This process's executable (/proc/self/exe); empty when unknown.
std::filesystem::path ExecutablePath();

}  // namespace app
