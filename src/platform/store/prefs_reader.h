#pragma once
// Reading the rows of the prefs table into memory: from the connection the
// store writes through, or, when the file cannot be written, from a
// connection of its own that only reads.

#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/store_log.h"
#include "platform/store/store_schema.h"

#include <filesystem>
#include <string>

namespace platform {

// Every row into values. A row that holds neither a 32-bit integer nor a
// string is skipped with a warning naming its key; a failed read says why.
StoreFileCheck LoadPrefs(SqliteConnection& db, PreferenceValues& values, const StoreLog& log,
                         const std::string& shownName);

// The values of a file that cannot be opened for writing; false (values left
// empty) when it cannot be read either.
bool ReadPrefsReadOnly(const std::filesystem::path& file, PreferenceValues& values,
                       const StoreLog& log);

}  // namespace platform
