#pragma once
// The preference store on an SQLite file, "prefs.db" in the data folder.
//
// Reads come from a copy of every value loaded at open, so a write is visible
// at once, even when the disk refused it. Each write is committed before the
// call returns. A write the disk has no room for is tried once more after the
// write-ahead log has been folded into the main file (the log stays small
// anyway: see store_opener.cpp); a write that still fails is kept in memory,
// logged, and tried again with the next write and at Flush. A file that is not a readable store is
// moved aside and replaced by a fresh one. When the file cannot be written
// (locked, read-only) its values are still read where possible, changes wait
// in memory, and the file is opened again at a later write, at most once per
// reopenInterval, and at Flush. Nothing here throws or aborts.
//
// Main thread only, like the rest of the game.

#include "engine/preference_store.h"
#include "platform/store/preference_values.h"
#include "platform/store/prefs_writer.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/store_log.h"

#include <chrono>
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
    // Opening a file that could not be written is retried no more often than
    // this, because a locked file costs a busy wait on the main thread.
    std::chrono::milliseconds reopenInterval{2000};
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
    // One transaction; when it cannot land, the values wait in memory with
    // the other unsaved ones and reach the disk together with them.
    void SetInts(std::initializer_list<IntWrite> writes) override;
    std::map<std::string, Value, std::less<>> Snapshot() const override;

    // For a clean exit: retries the writes that failed and folds the
    // write-ahead log back into the main file.
    void Flush();

    // Whether a file backs the store at the moment (false: changes wait in
    // memory, and are saved if the file can be opened again later).
    bool IsPersistent() const { return static_cast<bool>(writer); }
    // Values written this run that have not reached the disk yet.
    std::size_t UnsavedCount() const { return unsaved.size(); }
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    // Creates the folder and opens the file; false leaves the store on memory.
    bool OpenFile();
    bool ReopenIfDue(bool force);
    void DropConnection();
    void Remember(std::string_view key, Value value);
    // A value that did not reach the disk: kept, then everything kept is
    // tried again unless this was the first failure.
    void KeepUnsaved(std::string_view key, Value value, bool firstFailure);
    bool SaveUnsaved();
    // A write the disk refused may fit once the write-ahead log is folded
    // into the main file: the log then starts again in the space it has.
    template <typename Write>
    bool WithRoom(Write write) {
        if (write()) return true;
        const int primary = writer.LastErrorCode() & 0xff;
        if (primary != SQLITE_FULL && primary != SQLITE_IOERR) return false;
        return FoldLog() && write();
    }
    // Folds every committed page of the log into the main file; false when
    // some are left (a reader holds them, or the disk refused).
    bool FoldLog();
    void ReportFailedWrite(std::string_view key);
    void Log(StoreLogLevel level, const std::string& message) const;

    StoreLog log;
    std::filesystem::path dataFolder;
    std::filesystem::path filePath;
    std::chrono::milliseconds reopenInterval;
    std::chrono::steady_clock::time_point lastOpenAttempt;
    PreferenceValues values;
    PreferenceValues unsaved;
    SqliteConnection db;
    PrefsWriter writer;  // after db: its statements go before the connection
};

}  // namespace platform
