#pragma once
// What a preference file must look like: a sound SQLite database whose prefs
// table has the key, int_value and str_value columns. A database with no
// tables at all (a new or zero-length file) gets the table.

#include "platform/store/sqlite_connection.h"

#include <filesystem>
#include <string>

namespace platform {

enum class StoreFileState {
    Ready,     // a store we can read and write
    Broken,    // bytes that are not our store: move them aside, start afresh
    Unusable,  // a store we cannot get at now (locked, I/O error): leave it alone
};

struct StoreFileCheck {
    StoreFileState state = StoreFileState::Ready;
    std::string reason;
};

// Whether an SQLite result code says the file's bytes are wrong, as opposed
// to the file being out of reach for the moment.
bool IsBrokenFileCode(int resultCode);

// Classifies a failed SQLite call on db into Broken or Unusable.
StoreFileCheck FailedCheck(const SqliteConnection& db, int resultCode, const std::string& what);

// Looks at the first bytes before SQLite is let near the file: SQLite would
// rebuild the -shm index of a file that is not a database at all, and the
// bytes of a broken store are to be kept as they were found. An empty file
// passes (it becomes a fresh store).
StoreFileCheck CheckFileHeader(const std::filesystem::path& file);

// Runs SQLite's integrity check, then checks the prefs table or creates it.
StoreFileCheck CheckOrCreateSchema(SqliteConnection& db);

}  // namespace platform
