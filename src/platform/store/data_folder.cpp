/*
 * Chooses the folder for saved data and, as a separate step, creates it. The environment is read
 * into a struct first, so the choice depends only on its arguments; the shorter ResolveDataFolder
 * joins the two. Resolving creates nothing, and CreateDataFolder rejects the empty path that
 * stands for no usable home.
 */
#include "platform/store/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> UserDatabaseHome() {
    // getpwuid returns storage that a later call may overwrite, so the folder is copied into a
    // string at once.
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr) return std::nullopt;
    return std::string(entry->pw_dir);
}

}  // namespace

DataFolderEnvironment ReadDataFolderEnvironment() {
    DataFolderEnvironment environment{EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME")};
    if (!environment.home || environment.home->empty()) environment.home = UserDatabaseHome();
    return environment;
}

std::filesystem::path ResolveDataFolder(
    const DataFolderEnvironment& environment,
    const std::optional<std::filesystem::path>& dataDirOverride) {
    if (dataDirOverride && !dataDirOverride->empty()) return *dataDirOverride;
    if (environment.xdgDataHome) {
        const std::filesystem::path xdg(*environment.xdgDataHome);
        // An empty value makes an empty path, which is not absolute either, so it falls through to
        // the home folder like a relative one.
        if (xdg.is_absolute()) return xdg / "plumora";
    }
    if (environment.home && !environment.home->empty()) {
        return std::filesystem::path(*environment.home) / ".local" / "share" / "plumora";
    }
    return {};
}

std::filesystem::path ResolveDataFolder(
    const std::optional<std::filesystem::path>& dataDirOverride) {
    return ResolveDataFolder(ReadDataFolderEnvironment(), dataDirOverride);
}

bool CreateDataFolder(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty()) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // Collect the missing folders from the deepest up, then make them top-down,
    // so that every folder this creates is private, not only the last one.
    std::vector<std::filesystem::path> missing;
    // If only /home/u exists, /home/u/.local/share/plumora collects plumora, share and .local,
    // which are then made in reverse. The walk stops at the first existing entry, which must be a
    // folder.
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        std::error_code statError;
        const auto status = std::filesystem::status(at, statError);
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status)) {
                error = std::make_error_code(std::errc::not_a_directory);
                return false;
            }
            break;
        }
        missing.push_back(at);
        // The root is its own parent, so without this test the walk could go on forever.
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder since the check
        // above.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            return false;
        }
        // The umask may have taken bits away; the folder must still be usable.
        ::chmod(it->c_str(), 0700);
    }
    return true;
}

}  // namespace platform
