/*
 * Decides whether a file is a preference store, and creates the table in an empty database. The
 * header test needs no connection; the schema check then runs integrity, column comparison and
 * object count in that order, creating the table only when nothing else is there. SQLite result
 * codes are sorted into broken, where the content is at fault, and unusable, where it may be fine
 * but cannot be reached now.
 */
#include "platform/store/store_schema.h"

#include <array>
#include <fstream>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// The value columns declare no type, so SQLite stores integers and strings as they were bound.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value, str_value) WITHOUT ROWID";

// The first 16 bytes of every SQLite database file, terminating NUL included.
constexpr std::string_view kSqliteHeader{"SQLite format 3", 16};

struct ColumnShape {
    std::string_view name;
    int primaryKeyPosition;
};

// Order matters, as rows are compared by index. The number is the 1-based place in the primary
// key, 0 for columns outside it.
constexpr std::array<ColumnShape, 3> kColumns{{{"key", 1}, {"int_value", 0}, {"str_value", 0}}};

StoreFileCheck Broken(std::string reason) {
    return {StoreFileState::Broken, std::move(reason)};
}

StoreFileCheck RunIntegrityCheck(SqliteConnection& db) {
    int rc = SQLITE_OK;
    const auto verdict = db.QueryText("PRAGMA integrity_check", rc);
    if (!verdict) return FailedCheck(db, rc, "integrity check");
    // A sound database yields the single row "ok"; otherwise the first problem found becomes the
    // reason.
    if (*verdict != "ok") return Broken("integrity check: " + *verdict);
    return {};
}

// -1 on error (code in rc), else the number of schema objects that are not SQLite's own.
int CountUserObjects(SqliteConnection& db, int& rc) {
    // The escape makes the underscore literal. Unescaped it matches any character, and a user
    // table named "sqlite1" would be missed.
    SqliteStatement statement = db.Prepare(
        "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (!statement) {
        rc = sqlite3_extended_errcode(db.get());
        return -1;
    }
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) return -1;
    rc = SQLITE_OK;
    return sqlite3_column_int(statement.get(), 0);
}

// Compares PRAGMA table_info(prefs) with the expected columns; rowCount gets
// the number of columns found (0 when there is no prefs table).
bool PrefsColumnsMatch(SqliteConnection& db, int& rowCount, int& rc) {
    SqliteStatement statement = db.Prepare("PRAGMA table_info(prefs)");
    rowCount = 0;
    if (!statement) {
        rc = sqlite3_extended_errcode(db.get());
        return false;
    }
    bool match = true;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        const int primaryKey = sqlite3_column_int(statement.get(), 5);
        // The bound is tested first, so a fourth column is counted as a mismatch without indexing
        // past the array.
        if (rowCount >= static_cast<int>(kColumns.size()) || name == nullptr ||
            kColumns[rowCount].name != name ||
            kColumns[rowCount].primaryKeyPosition != primaryKey) {
            match = false;
        }
        ++rowCount;
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    // The count catches missing columns: with only key and int_value present, match is still true
    // but rowCount is 2.
    return match && rowCount == static_cast<int>(kColumns.size());
}

}  // namespace

StoreFileCheck CheckFileHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {StoreFileState::Unusable, "cannot read the file"};
    char header[kSqliteHeader.size()] = {};
    in.read(header, sizeof header);
    const auto got = static_cast<std::size_t>(in.gcount());
    // SQLite treats a zero-length file as a new database, so it passes; a 10-byte file fails below
    // as too short.
    if (got == 0) return {};
    if (got < sizeof header || std::string_view(header, sizeof header) != kSqliteHeader) {
        return Broken("not an SQLite database");
    }
    return {};
}

bool IsBrokenFileCode(int resultCode) {
    // The low byte holds the primary code: 779, a corrupt index, gives 11, SQLITE_CORRUPT.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

StoreFileCheck FailedCheck(const SqliteConnection& db, int resultCode, const std::string& what) {
    const StoreFileState state =
        IsBrokenFileCode(resultCode) ? StoreFileState::Broken : StoreFileState::Unusable;
    // The text comes from the connection's latest error, so call this before closing it or running
    // anything else on it.
    return {state, what + ": " + db.ErrorText()};
}

StoreFileCheck CheckOrCreateSchema(SqliteConnection& db) {
    if (StoreFileCheck integrity = RunIntegrityCheck(db);
        integrity.state != StoreFileState::Ready) {
        return integrity;
    }
    int rc = SQLITE_OK;
    int columns = 0;
    const bool match = PrefsColumnsMatch(db, columns, rc);
    if (rc != SQLITE_OK) return FailedCheck(db, rc, "reading the prefs table");
    if (match) return {};
    // Zero columns means no prefs table, which may just be a new file; any other mismatch is a
    // foreign or damaged layout.
    if (columns > 0) return Broken("the prefs table has other columns");

    const int objects = CountUserObjects(db, rc);
    if (objects < 0) return FailedCheck(db, rc, "reading the schema");
    // Only a database without user objects gets the table, so another program's file is not
    // written to.
    if (objects > 0) return Broken("another schema: no prefs table");

    rc = db.Execute(kCreateTable);
    if (rc != SQLITE_OK) return FailedCheck(db, rc, "creating the prefs table");
    return {};
}

}  // namespace platform
