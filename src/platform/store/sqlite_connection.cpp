/*
 * Wraps the SQLite C API in move-only owners: a connection hands out statements, and each handle
 * is finalized or closed by whichever object holds it last. Moving leaves the source null, which
 * SQLite's finalize and close calls accept as a no-op. Opening goes through one shared routine
 * that first drops the previous connection, then keeps the error text of a failed open, since the
 * handle that held it is gone by the time a caller asks.
 */
#include "platform/store/sqlite_connection.h"

#include <utility>

namespace platform {
namespace {

// Long enough to ride out another connection's checkpoint, short enough that
// a second copy of the game holding the file does not freeze this one.
constexpr int kBusyTimeoutMs = 250;

}  // namespace

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test, self-assignment would finalize the statement and then keep the dangling
    // pointer.
    if (this != &other) {
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

int SqliteStatement::Run() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    // The reset ends the run, so the statement releases its locks and can be run again. Rows are
    // discarded; a failed step's code wins over the one from reset.
    const int resetRc = sqlite3_reset(statement);
    return rc == SQLITE_DONE ? (resetRc == SQLITE_OK ? SQLITE_DONE : resetRc) : rc;
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db(std::exchange(other.db, nullptr)), openError(std::move(other.openError)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        Close();
        db = std::exchange(other.db, nullptr);
        openError = std::move(other.openError);
    }
    return *this;
}

SqliteConnection::~SqliteConnection() {
    Close();
}

int SqliteConnection::Open(const std::filesystem::path& file) {
    // One thread uses the store, so SQLite's own mutexes are not needed.
    return OpenWith(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

int SqliteConnection::OpenReadOnlyUri(const std::string& uri) {
    return OpenWith(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
}

int SqliteConnection::OpenWith(const char* name, int flags) {
    Close();
    openError.clear();
    const int rc = sqlite3_open_v2(name, &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and its message must be
        // copied before Close destroys it. The handle is null only when it could not be allocated.
        openError = std::string(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
                    " (code " + std::to_string(rc) + ")";
        Close();
        return rc;
    }
    // From here on calls return extended codes, so callers comparing with a primary code must mask
    // with 0xff: 1032 & 0xff is 8, SQLITE_READONLY.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return SQLITE_OK;
}

void SqliteConnection::Close() {
    // Statements are owned elsewhere and finalized first; close_v2 would
    // otherwise keep the file open behind our back.
    sqlite3_close_v2(db);
    db = nullptr;
}

int SqliteConnection::Execute(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

std::optional<std::string> SqliteConnection::QueryText(const char* sql, int& resultCode) {
    SqliteStatement statement = Prepare(sql);
    if (!statement) {
        // Prepare returns only an empty statement, so the code is fetched from the connection
        // before another call overwrites it.
        resultCode = sqlite3_extended_errcode(db);
        return std::nullopt;
    }
    resultCode = sqlite3_step(statement.get());
    // A query without rows also ends here, with SQLITE_DONE in resultCode.
    if (resultCode != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    // An SQL NULL becomes an empty string, distinct from the nullopt of a failure. The copy is
    // needed because the text belongs to the statement, which dies on return.
    std::string value = text != nullptr ? std::string(text) : std::string();
    resultCode = SQLITE_OK;
    return value;
}

std::string SqliteConnection::ErrorText() const {
    if (db == nullptr) return openError.empty() ? "no connection" : openError;
    return std::string(sqlite3_errmsg(db)) + " (code " +
           std::to_string(sqlite3_extended_errcode(db)) + ")";
}

}  // namespace platform
