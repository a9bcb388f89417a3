#pragma once
// Whether a store file holds every page it says it has. SQLite reads a page
// that the file cuts short as zeros, and its integrity check passes over a
// number zeroed that way: a store cut off by one byte would open with the
// level back at 0. So before SQLite opens the file, its length is held
// against its header's page count, counting in the pages a write-ahead log
// beside it still holds (after a killed run the main file may rightly be
// shorter than the store, until those pages are folded back).

#include "platform/store/store_schema.h"

#include <filesystem>

namespace platform {

// Broken when a page of the store is neither whole in the file nor in a
// committed frame of its -wal; Ready otherwise (an empty file too), and
// Unusable when the file cannot be read now.
StoreFileCheck CheckFileLength(const std::filesystem::path& file);

}  // namespace platform
