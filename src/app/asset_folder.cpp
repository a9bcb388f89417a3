#include "app/asset_folder.h"

#include <system_error>

namespace app {

std::filesystem::path ResolveAssetFolder(const std::optional<std::filesystem::path>& given,
                                         const std::filesystem::path& builtIn,
                                         const std::filesystem::path& executable) {
    if (given) return *given;
    std::error_code ec;
    if (!builtIn.empty() && std::filesystem::is_directory(builtIn, ec)) return builtIn;
    for (std::filesystem::path dir = executable.parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        const std::filesystem::path candidate = dir / "assets";
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
        if (dir == dir.parent_path()) break;
    }
    return builtIn.empty() ? std::filesystem::path("assets") : builtIn;
}

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

}  // namespace app
