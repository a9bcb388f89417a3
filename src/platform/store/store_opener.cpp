#include "platform/store/store_opener.h"

#include "platform/store/broken_store.h"
#include "platform/store/store_schema.h"

#include <cctype>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string_view>

namespace platform {
namespace {

// Long enough to ride out another connection's checkpoint, short enough that
// a second copy of the game holding the file does not freeze this one.
constexpr int kBusyTimeoutMs = 250;

struct Attempt {
    StoreFileCheck check;
    OpenedStore store;
};

std::string FileName(const std::filesystem::path& file) {
    return file.string();
}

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

StoreFileCheck LoadValues(SqliteConnection& db, PreferenceValues& values, const StoreLog& log,
                          const std::string& name) {
    SqliteStatement select = db.Prepare("SELECT key, int_value, str_value FROM prefs");
    if (!select) return FailedCheck(db, sqlite3_extended_errcode(db.get()), "reading the prefs");
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (!DecodeRow(select.get(), values)) {
            log(StoreLogLevel::Warning, "ignored the saved value of '" +
                                            std::string(ColumnText(select.get(), 0)) + "' in " +
                                            name + ": neither a 32-bit integer nor a string");
        }
    }
    if (rc != SQLITE_DONE) return FailedCheck(db, rc, "reading the prefs");
    return {};
}

// WAL with synchronous=NORMAL: a commit is one append to the log, and a killed
// process keeps every commit; only a power cut may lose the newest ones.
void SetUpJournal(SqliteConnection& db, const StoreLog& log, const std::string& name) {
    int rc = SQLITE_OK;
    const auto mode = db.QueryText("PRAGMA journal_mode=WAL", rc);
    if (!mode || *mode != "wal") {
        log(StoreLogLevel::Warning, "could not switch " + name + " to WAL: " + db.ErrorText());
    }
    if (db.Execute("PRAGMA synchronous=NORMAL") != SQLITE_OK) {
        log(StoreLogLevel::Warning, "could not set synchronous=NORMAL on " + name);
    }
}

Attempt TryOpen(const std::filesystem::path& file, const StoreLog& log) {
    Attempt attempt;
    std::error_code statError;
    const auto status = std::filesystem::status(file, statError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        attempt.check = {StoreFileState::Broken, "not a regular file"};
        return attempt;
    }
    if (std::filesystem::exists(status)) {
        attempt.check = CheckFileHeader(file);
        if (attempt.check.state != StoreFileState::Ready) return attempt;
    }
    SqliteConnection& db = attempt.store.db;
    if (const int rc = db.Open(file); rc != SQLITE_OK) {
        attempt.check = FailedCheck(db, rc, "opening");
        return attempt;
    }
    // Until the file has passed its checks, closing it must not checkpoint: a
    // broken file is kept exactly as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    attempt.check = CheckOrCreateSchema(db);
    if (attempt.check.state == StoreFileState::Ready) {
        attempt.check = LoadValues(db, attempt.store.values, log, FileName(file));
    }
    if (attempt.check.state != StoreFileState::Ready) {
        db.Close();
        attempt.store.values.clear();
        return attempt;
    }
    SetUpJournal(db, log, FileName(file));
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return attempt;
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

// The values of a store that cannot be written. "immutable" reads without
// the -shm index, for a WAL file in a folder where none can be made; it is not
// tried on a locked file, which someone may be writing.
bool ReadOnlyValues(const std::filesystem::path& file, PreferenceValues& values,
                    const StoreLog& log) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        SqliteConnection db;
        int rc = db.OpenReadOnlyUri(FileUri(file, query));
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
            if (LoadValues(db, values, log, FileName(file)).state == StoreFileState::Ready)
                return true;
            rc = sqlite3_extended_errcode(db.get());
        }
        values.clear();
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return false;
    }
    return false;
}

OpenedStore NotOpened(const std::filesystem::path& file, const StoreLog& log,
                      const std::string& reason) {
    OpenedStore store;
    std::error_code statError;
    const bool readable =
        std::filesystem::exists(file, statError) && ReadOnlyValues(file, store.values, log);
    log(StoreLogLevel::Error, "cannot write " + FileName(file) + " (" + reason + "); " +
                                  (readable ? "read its values; " : "") +
                                  "changes are kept in memory and saving is tried again later");
    return store;
}

}  // namespace

OpenedStore OpenStoreFile(const std::filesystem::path& file, const StoreLog& log) {
    Attempt first = TryOpen(file, log);
    if (first.check.state == StoreFileState::Ready) return std::move(first.store);
    if (first.check.state == StoreFileState::Unusable)
        return NotOpened(file, log, first.check.reason);

    std::error_code moveError;
    const auto movedTo = MoveBrokenStoreAside(file, std::chrono::system_clock::now(), moveError);
    if (movedTo.empty()) {
        return NotOpened(file, log,
                         "not a readable store: " + first.check.reason +
                             "; moving it aside failed: " + moveError.message());
    }
    log(StoreLogLevel::Error, FileName(file) + " is not a readable store (" + first.check.reason +
                                  "); moved it to " + FileName(movedTo) +
                                  " and started a fresh store");

    Attempt fresh = TryOpen(file, log);
    if (fresh.check.state == StoreFileState::Ready) return std::move(fresh.store);
    return NotOpened(file, log, fresh.check.reason);
}

}  // namespace platform
