#include "platform/store/prefs_reader.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>

namespace platform {
namespace {

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text != nullptr ? text : "",
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// One row into values; false (and the row ignored) when it is neither a
// 32-bit integer nor a string.
bool DecodeRow(sqlite3_stmt* row, PreferenceValues& values) {
    const std::string_view key = ColumnText(row, 0);
    const int intType = sqlite3_column_type(row, 1);
    const int strType = sqlite3_column_type(row, 2);
    if (intType == SQLITE_INTEGER && strType == SQLITE_NULL) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        values.insert_or_assign(std::string(key), static_cast<std::int32_t>(value));
        return true;
    }
    if (strType == SQLITE_TEXT && intType == SQLITE_NULL) {
        values.insert_or_assign(std::string(key), std::string(ColumnText(row, 2)));
        return true;
    }
    return false;
}

// "file:" URI of the path, with everything but unreserved characters and
// slashes percent-encoded, so no file name can pass for a URI parameter.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) absolute = file;
    for (const unsigned char c : absolute.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

}  // namespace

StoreFileCheck LoadPrefs(SqliteConnection& db, PreferenceValues& values, const StoreLog& log,
                         const std::string& shownName) {
    SqliteStatement select = db.Prepare("SELECT key, int_value, str_value FROM prefs");
    if (!select) return FailedCheck(db, sqlite3_extended_errcode(db.get()), "reading the prefs");
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (!DecodeRow(select.get(), values)) {
            log(StoreLogLevel::Warning, "ignored the saved value of '" +
                                            std::string(ColumnText(select.get(), 0)) + "' in " +
                                            shownName + ": neither a 32-bit integer nor a string");
        }
    }
    if (rc != SQLITE_DONE) return FailedCheck(db, rc, "reading the prefs");
    return {};
}

// The values of a store that cannot be written. "immutable" reads without
// the -shm index, for a WAL file in a folder where none can be made; it is not
// tried on a locked file, which someone may be writing.
bool ReadPrefsReadOnly(const std::filesystem::path& file, PreferenceValues& values,
                       const StoreLog& log) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        SqliteConnection db;
        int rc = db.OpenReadOnlyUri(FileUri(file, query));
        if (rc == SQLITE_OK) {
            if (LoadPrefs(db, values, log, file.string()).state == StoreFileState::Ready)
                return true;
            rc = sqlite3_extended_errcode(db.get());
        }
        values.clear();
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return false;
    }
    return false;
}

}  // namespace platform
