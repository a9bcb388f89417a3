#pragma once
// The preference store on an SQLite file, "prefs.db" in the data folder.
//
// Reads come from a copy of every value loaded at open, so a write is visible
// at once, even when the disk refused it. Each write is committed before the
// call returns; a write that fails is kept in memory, logged, and tried again
// with the next write and at Flush. A file that is not a readable store is
// moved aside and replaced by a fresh one; when no file can be used at all the
// store works from memory for the run. Nothing here throws or aborts.
//
// Main thread only, like the rest of the game.

#include "engine/preference_store.h"
#include "platform/store/prefs_writer.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/store_log.h"
#include "platform/store/store_opener.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct SqlitePreferenceStoreOptions {
    // Where the file lives; created (0700) when missing. Empty: memory only.
    std::filesystem::path dataFolder;
    std::string fileName = "prefs.db";
    // Empty: stderr.
    StoreLog log;
};

class SqlitePreferenceStore final : public engine::PreferenceStore {
public:
    explicit SqlitePreferenceStore(SqlitePreferenceStoreOptions options);
    // Flushes, then closes the file.
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::map<std::string, Value, std::less<>> Snapshot() const override;

    // For a clean exit: retries the writes that failed and folds the
    // write-ahead log back into the main file.
    void Flush();

    // Whether a file backs the store (false: memory only for this run).
    bool IsPersistent() const { return static_cast<bool>(writer); }
    // Values written this run that have not reached the disk yet.
    std::size_t UnsavedCount() const { return unsaved.size(); }
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    void Open(const SqlitePreferenceStoreOptions& options);
    void Remember(std::string_view key, Value value);
    // After a write to the disk failed (written false) or was skipped because
    // older writes are still unsaved.
    void KeepUnsaved(std::string_view key, Value value, bool firstFailure);
    void SaveUnsaved();
    void Log(StoreLogLevel level, const std::string& message) const;

    StoreLog log;
    std::filesystem::path filePath;
    PreferenceValues values;
    PreferenceValues unsaved;
    SqliteConnection db;
    PrefsWriter writer;  // after db: its statements go before the connection
};

}  // namespace platform
