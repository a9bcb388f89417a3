/*
 * Finds the assets folder by testing places derived from the executable's path, in order of
 * preference, for a levels.json file.
 */
#include "app/asset_folder.h"

#include <system_error>

namespace app {
namespace {

// With ec, a missing or unreadable folder is a plain no, not an exception.
bool HoldsTheGame(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "levels.json", ec);
}

}  // namespace

std::filesystem::path ResolveAssetFolder(const std::optional<std::filesystem::path>& given,
                                         const std::filesystem::path& executable) {
    // A given folder is taken without this test.
    if (given) return *given;
    const std::filesystem::path bin = executable.parent_path();
    if (bin.empty()) return {};
    const std::filesystem::path installed = bin.parent_path() / "share" / "plumora";
    if (HoldsTheGame(installed)) return installed;
    for (std::filesystem::path dir = bin; !dir.empty(); dir = dir.parent_path()) {
        if (HoldsTheGame(dir / "assets")) return dir / "assets";
        // The root is its own parent, so without this the walk would not end.
        if (dir == dir.parent_path()) break;
    }
    return {};
}

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

}  // namespace app
