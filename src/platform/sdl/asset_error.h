#pragma once
// A picture, sound or font that could not be used, with the file it came from.

#include <filesystem>
#include <string>

namespace platform {

struct AssetError {
    std::string name;            // as the game asked for it
    std::filesystem::path file;  // where it was looked for
    std::string reason;

    // "<file>: <reason>" (the name is part of the file's path).
    std::string Message() const { return file.string() + ": " + reason; }
};

}  // namespace platform
