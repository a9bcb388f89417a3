#pragma once
// The folder the player's saved data lives in: the --data-dir override when
// given, else $XDG_DATA_HOME/plumora, else ~/.local/share/plumora.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

// The environment values the data folder depends on; absent when unset.
struct DataFolderEnvironment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

// Reads XDG_DATA_HOME and HOME; without HOME, the home folder of the user
// database entry.
DataFolderEnvironment ReadDataFolderEnvironment();

// Empty when there is no override and no usable home. A relative or empty
// XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
std::filesystem::path ResolveDataFolder(
    const DataFolderEnvironment& environment,
    const std::optional<std::filesystem::path>& dataDirOverride);

// ResolveDataFolder on the process environment.
std::filesystem::path ResolveDataFolder(
    const std::optional<std::filesystem::path>& dataDirOverride = std::nullopt);

// Creates the folder and any missing parent with owner-only permissions
// (0700); folders that already exist keep theirs. False with error set when
// the folder cannot be made.
bool CreateDataFolder(const std::filesystem::path& folder, std::error_code& error);

}  // namespace platform
