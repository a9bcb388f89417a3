#pragma once
// An append-only file of JSON lines with a size limit: when the next line
// would pass it, the file becomes NAME.1 (replacing an older one) and a new
// file starts, so at most two files are kept. A file found ending mid-line or
// with a line that is not JSON (a crash, a full disk), or that is not a
// regular file at all (a FIFO, a link to a device: nothing here ever waits
// on one), is moved aside as NAME.broken and a new one started, never
// appended to. A write that fails is a logged warning (once until writing
// works again) and the line is lost; the game plays on.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

class JsonLinesFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;

    JsonLinesFile(std::filesystem::path file, std::uintmax_t limitBytes = kDefaultLimit);

    // `line` is one JSON text without its newline. False when it was not written.
    bool Append(const std::string& line);

    const std::filesystem::path& path() const { return file; }
    std::filesystem::path rotatedPath() const;
    std::filesystem::path brokenPath() const;

private:
    void CheckOnce();
    void Rotate();
    // The file's descriptor for appending, or -1.
    int OpenToAppend();
    void Warn(const std::string& what);

    std::filesystem::path file;
    std::uintmax_t limit;
    bool checked = false;
    bool warned = false;
};

}  // namespace platform
