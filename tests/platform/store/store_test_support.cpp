/*
 * Gives the store tests a log to inspect, helpers for whole files, and a way into a store file
 * that bypasses the store. The log sink appends to a list that the query methods then search.
 * RawDatabase keeps one connection, null if opening failed. Its queries prepare, step and finalize
 * within a single call and return copies, so no statement or read lock outlives a call.
 */
#include "store_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace store_test {

// The returned function keeps a pointer to this object, so the LogCapture must stay in place and
// outlive every store that holds the sink. The message is copied because a view need not stay
// valid after the call.
platform::StoreLog LogCapture::Sink() {
    return [this](platform::StoreLogLevel level, std::string_view message) {
        lines.push_back({level, std::string(message)});
    };
}

bool LogCapture::Has(platform::StoreLogLevel level, const std::string& part) const {
    for (const auto& line : lines) {
        if (line.level == level && line.message.find(part) != std::string::npos) return true;
    }
    return false;
}

// Counts the exact level only; callers that want warnings and worse add up the counts.
int LogCapture::Count(platform::StoreLogLevel level) const {
    int count = 0;
    for (const auto& line : lines) count += line.level == level ? 1 : 0;
    return count;
}

bool LogCapture::AnyContains(const std::string& part) const {
    for (const auto& line : lines) {
        if (line.message.find(part) != std::string::npos) return true;
    }
    return false;
}

std::string LogCapture::Text() const {
    std::string text;
    for (const auto& line : lines) {
        text += std::string(platform::StoreLogLevelName(line.level)) + ": " + line.message + "\n";
    }
    return text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same count and seed give the same bytes again, so a failing case can be repeated. The
// distribution draws int because the standard does not allow char types there.
std::string RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(count, '\0');
    for (auto& b : bytes) b = static_cast<char>(byte(rng));
    return bytes;
}

std::vector<std::filesystem::path> EntriesStartingWith(const std::filesystem::path& folder,
                                                       const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // rfind from position 0 can only match at the very start, which makes it a starts-with
        // test.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting gives callers a stable result.
    std::sort(found.begin(), found.end());
    return found;
}

// Only the read-write mode creates a missing file; read-only fails on it and IsOpen() then returns
// false.
RawDatabase::RawDatabase(const std::filesystem::path& file, bool readOnly) {
    const int flags =
        readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close_v2(db);
        db = nullptr;
    }
}

RawDatabase::~RawDatabase() {
    sqlite3_close_v2(db);
}

bool RawDatabase::Execute(const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns nullopt when the SQL does not compile or no row comes back, but "" when the first column
// is NULL. The text ends at its first NUL byte, unlike the values from ReadPrefs.
std::optional<std::string> RawDatabase::QueryText(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<std::string> result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied here because the pointer belongs to the statement and dies with sqlite3_finalize.
        result = text != nullptr ? text : "";
    }
    sqlite3_finalize(statement);
    return result;
}

std::string RawDatabase::IntegrityCheck() {
    return QueryText("PRAGMA integrity_check")
        .value_or("<integrity check failed to run: " + std::string(sqlite3_errmsg(db)) + ">");
}

std::map<std::string, RawValue> RawDatabase::ReadPrefs() {
    std::map<std::string, RawValue> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, int_value, str_value FROM prefs", -1, &statement,
                           nullptr) != SQLITE_OK) {
        // A missing or unreadable table looks like an empty one to the caller.
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Taking the length from SQLite keeps keys with embedded NUL bytes whole.
        std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        const bool hasInt = sqlite3_column_type(statement, 1) != SQLITE_NULL;
        // The types are read before any sqlite3_column_text call on these columns, since a
        // conversion may change what sqlite3_column_type reports.
        const bool hasText = sqlite3_column_type(statement, 2) != SQLITE_NULL;
        if (hasInt && !hasText) {
            rows[name] = static_cast<std::int32_t>(sqlite3_column_int64(statement, 1));
        } else if (hasText && !hasInt) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            rows[name] =
                std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 2)));
        } else {
            rows[name] = std::string("<invalid>");
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

}  // namespace store_test
