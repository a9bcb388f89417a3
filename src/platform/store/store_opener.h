#pragma once
// Opening the preference file: check it, move it aside when it is not a
// readable store, set the journal up and load every row into memory.

#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/store_log.h"

#include <filesystem>

namespace platform {

// Commits the write-ahead log may hold before it is folded into the main file.
inline constexpr int kLogPages = 64;

struct OpenedStore {
    SqliteConnection db;  // no connection: the game runs on memory for now
    PreferenceValues values;
};

// Never fails loudly: every problem is logged and ends in either a working
// connection or none. Without a connection, the values are still read when
// the file allows reading (a read-only folder, say), so the player's progress
// shows while changes wait in memory.
OpenedStore OpenStoreFile(const std::filesystem::path& file, const StoreLog& log);

}  // namespace platform
