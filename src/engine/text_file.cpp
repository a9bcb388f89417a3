/*
 * Copies a file's bytes unchanged through a string stream and assigns text last.
 */
#include "engine/text_file.h"

#include <fstream>
#include <sstream>

namespace engine {

bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream content;
    // An empty file sets failbit on content, not on in, so the result is still true.
    content << in.rdbuf();
    if (in.bad()) {
        error = file.string() + ": cannot be read";
        return false;
    }
    text = std::move(content).str();
    return true;
}

}  // namespace engine
