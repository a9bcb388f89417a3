#pragma once
// Reads a whole file as text. Content files (manifests, settings, level and
// sound lists) are read this way before their parsers see them.

#include <filesystem>
#include <string>

namespace engine {

// False, with `error` naming the file, when it cannot be opened or read.
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error);

}  // namespace engine
