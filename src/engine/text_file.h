#pragma once
// Reads whole files as text. Content files (manifests, settings, level and
// sound lists) and the data folder's small files are read this way before
// their parsers see them.
//
// Only regular files are read, and only up to a limit for their kind: a link
// to /dev/zero or /dev/urandom would otherwise be read until memory runs out,
// and a FIFO would hold the start up for good (it is opened without waiting
// for a writer, and refused).

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Limits by kind of file, generous: only a file that is not what its name
// says comes near them.
inline constexpr std::size_t kLevelDocumentLimit = 16 * 1024 * 1024;  // shipped: ~485 KiB
inline constexpr std::size_t kContentFileLimit = 4 * 1024 * 1024;     // settings, lists
inline constexpr std::size_t kSmallFileLimit = 64 * 1024;  // window, renderer, token files

enum class FileFault {
    None,
    Missing,     // nothing at the path
    NotAFile,    // a FIFO, a device, a folder, a socket (or a link to one)
    TooLarge,    // longer than the limit for its kind
    Unreadable,  // permissions, I/O errors
};

// False, with `error` naming the file and the fault, when it cannot be read
// as a regular file of at most `limit` bytes.
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error,
                  std::size_t limit = kContentFileLimit, FileFault* fault = nullptr);

// ReadTextFile for one of the game's own files in the data folder: one that
// is not a regular file or is far too long is also moved aside (SetAside),
// and `error` says where to, so the next write starts a real file there.
bool ReadDataFile(const std::filesystem::path& file, std::string& text, std::string& error,
                  std::size_t limit = kSmallFileLimit, FileFault* fault = nullptr);

// Opens a regular file for reading without ever waiting on it; the file
// descriptor (the caller closes it), or -1 with `fault` set.
int OpenRegularFile(const std::filesystem::path& file, FileFault& fault);

// Opens a regular file for appending (made 0600 when missing) without ever
// waiting on it; the descriptor, or -1 with `fault` set (NotAFile for a FIFO
// with or without a reader, or a link to a device).
int OpenRegularFileToAppend(const std::filesystem::path& file, FileFault& fault);

// Moves what sits at `file` out of the way as "<name>.broken" (replacing an
// older one), so that the next write makes a regular file there again; the
// new path, or empty when it could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace engine
