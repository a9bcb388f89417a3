#include "app/temp_data_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace app {

TempDataFolder::TempDataFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    // mkdtemp makes the folder owner-only and never reuses an existing one.
    std::string pattern = (base / "plumora-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
}

TempDataFolder::~TempDataFolder() {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace app
