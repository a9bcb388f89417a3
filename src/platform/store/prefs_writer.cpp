#include "platform/store/prefs_writer.h"

#include <limits>
#include <string>
#include <variant>

namespace platform {
namespace {

// One statement for both kinds: the other column is set to NULL, so a key
// that changes kind never keeps a stale value of the old one.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, int_value, str_value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
    "str_value = excluded.str_value";

bool FitsSqliteLength(std::string_view text) {
    return text.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

}  // namespace

bool PrefsWriter::Prepare(SqliteConnection& db) {
    upsert = db.Prepare(kUpsert);
    begin = db.Prepare("BEGIN IMMEDIATE");
    commit = db.Prepare("COMMIT");
    rollback = db.Prepare("ROLLBACK");
    if (upsert && begin && commit && rollback) return true;
    Reset();
    return false;
}

void PrefsWriter::Reset() {
    upsert = {};
    begin = {};
    commit = {};
    rollback = {};
}

bool PrefsWriter::Failed(sqlite3_stmt* statement) {
    sqlite3* db = sqlite3_db_handle(statement);
    lastErrorCode = sqlite3_extended_errcode(db);
    lastError = std::string(sqlite3_errmsg(db)) + " (code " +
                std::to_string(sqlite3_extended_errcode(db)) + ")";
    return false;
}

bool PrefsWriter::Step(std::string_view key) {
    sqlite3_stmt* statement = upsert.get();
    if (!FitsSqliteLength(key)) {
        lastError = "key too long";
        lastErrorCode = SQLITE_TOOBIG;
        return false;
    }
    if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) !=
        SQLITE_OK) {
        return Failed(statement);
    }
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) Failed(statement);
    // The bindings still point into the caller's buffers after this; that is
    // safe because every write binds all three parameters again first.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

bool PrefsWriter::WriteInt(std::string_view key, std::int32_t value) {
    if (!upsert) return false;
    sqlite3_bind_int(upsert.get(), 2, value);
    sqlite3_bind_null(upsert.get(), 3);
    return Step(key);
}

bool PrefsWriter::WriteString(std::string_view key, std::string_view value) {
    if (!upsert) return false;
    if (!FitsSqliteLength(value)) {
        lastError = "value too long";
        lastErrorCode = SQLITE_TOOBIG;
        return false;
    }
    sqlite3_bind_null(upsert.get(), 2);
    sqlite3_bind_text(upsert.get(), 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    return Step(key);
}

bool PrefsWriter::BindAndStep(std::string_view key, const engine::PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return WriteInt(key, *number);
    return WriteString(key, std::get<std::string>(value));
}

bool PrefsWriter::WriteAll(const PreferenceValues& values) {
    if (!upsert) return false;
    if (begin.Run() != SQLITE_DONE) return Failed(begin.get());
    for (const auto& [key, value] : values) {
        if (!BindAndStep(key, value)) {
            rollback.Run();
            return false;
        }
    }
    if (commit.Run() == SQLITE_DONE) return true;
    Failed(commit.get());
    // A failed COMMIT may leave the transaction open; close it so the next
    // single write is not swallowed into it.
    rollback.Run();
    return false;
}

}  // namespace platform
