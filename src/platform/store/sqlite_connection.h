#pragma once
// Owning handles for an SQLite connection and its prepared statements, so
// every early return closes what it opened.

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement(statement) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    explicit operator bool() const { return statement != nullptr; }
    sqlite3_stmt* get() const { return statement; }

    // Steps to the end and resets; the result code of the whole run
    // (SQLITE_DONE on success).
    int Run();

private:
    sqlite3_stmt* statement = nullptr;
};

class SqliteConnection {
public:
    SqliteConnection() = default;
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Opens (creating when missing) for reading and writing; the SQLite result
    // code. A failed open leaves no connection, only its ErrorText.
    int Open(const std::filesystem::path& file);
    // Opens a "file:" URI for reading only; the SQLite result code.
    int OpenReadOnlyUri(const std::string& uri);
    void Close();

    explicit operator bool() const { return db != nullptr; }
    sqlite3* get() const { return db; }

    int Execute(const char* sql);
    // A statement that may return rows; empty on error.
    SqliteStatement Prepare(std::string_view sql);
    // The first column of the first row of a one-value query, or empty (the
    // error code goes to resultCode).
    std::optional<std::string> QueryText(const char* sql, int& resultCode);

    // The last error, for the log: "<message> (code <extended code>)".
    std::string ErrorText() const;

private:
    int OpenWith(const char* name, int flags);

    sqlite3* db = nullptr;
    std::string openError;
};

}  // namespace platform
