#pragma once
// The prepared statements that put preferences on disk. A single write is one
// upsert in SQLite's autocommit mode, so it is committed when the call
// returns; a batch runs in one transaction and lands whole or not at all.

#include "platform/store/preference_values.h"
#include "platform/store/sqlite_connection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class PrefsWriter {
public:
    // False when the connection cannot prepare the statements.
    bool Prepare(SqliteConnection& db);
    void Reset();
    explicit operator bool() const { return static_cast<bool>(upsert); }

    bool WriteInt(std::string_view key, std::int32_t value);
    bool WriteString(std::string_view key, std::string_view value);
    bool WriteAll(const PreferenceValues& values);

    // Why the last failed write failed, for the log.
    const std::string& LastError() const { return lastError; }
    // Its SQLite result code: SQLITE_READONLY means this connection will never
    // write, however long it is kept.
    int LastErrorCode() const { return lastErrorCode; }

private:
    bool Failed(sqlite3_stmt* statement);
    bool Step(std::string_view key);
    bool BindAndStep(std::string_view key, const engine::PreferenceStore::Value& value);

    // Keys and values are always bound, never spliced into the SQL text.
    SqliteStatement upsert;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    std::string lastError;
    int lastErrorCode = SQLITE_OK;
};

}  // namespace platform
