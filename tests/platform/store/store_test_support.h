#pragma once
// Shared pieces of the preference store tests: a private temporary folder, a
// log that remembers its lines, and direct SQLite access to look at the file
// the way a second program would.

#include "platform/store/store_log.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/temp_folder.h"

namespace store_test {

using TempFolder = test_support::TempFolder;

struct LogLine {
    platform::StoreLogLevel level;
    std::string message;
};

class LogCapture {
public:
    platform::StoreLog Sink();

    bool Has(platform::StoreLogLevel level, const std::string& part) const;
    int Count(platform::StoreLogLevel level) const;
    bool AnyContains(const std::string& part) const;
    // Every line, for failure messages.
    std::string Text() const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::string RandomBytes(std::size_t count, std::uint32_t seed);

// Entries of folder whose name starts with prefix, sorted.
std::vector<std::filesystem::path> EntriesStartingWith(const std::filesystem::path& folder,
                                                       const std::string& prefix);

using RawValue = std::variant<std::int32_t, std::string>;

// A plain SQLite connection to a store file, independent of the store.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file, bool readOnly = false);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool IsOpen() const { return db != nullptr; }
    sqlite3* get() const { return db; }
    bool Execute(const std::string& sql);
    // The first column of the first row as text, or empty.
    std::optional<std::string> QueryText(const std::string& sql);
    std::string IntegrityCheck();
    // Every row of prefs; a row with both columns NULL or both set shows as
    // the string "<invalid>".
    std::map<std::string, RawValue> ReadPrefs();

private:
    sqlite3* db = nullptr;
};

}  // namespace store_test
