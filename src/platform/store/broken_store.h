#pragma once
// Moving an unreadable store out of the way without losing its bytes: the
// file (or whatever sits at its path) and its -wal and -shm companions are
// renamed to "<name>.broken-<UTC time>", so someone can still look at them.

#include <chrono>
#include <filesystem>
#include <system_error>

namespace platform {

// The new path of the file, or empty with error set when the file or one of
// its companions could not be moved. After a failure no fresh store may be
// started at the path: a stale -wal left behind would be replayed into it.
std::filesystem::path MoveBrokenStoreAside(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now,
                                           std::error_code& error);

// "<name>.broken-YYYYMMDDTHHMMSSZ", with "-2", "-3"... when that name is taken.
std::filesystem::path BrokenStoreName(const std::filesystem::path& file,
                                      std::chrono::system_clock::time_point now);

}  // namespace platform
