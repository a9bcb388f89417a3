#include "platform/store/sqlite_preference_store.h"

#include "platform/store/data_folder.h"
#include "platform/store/store_opener.h"

#include <utility>
#include <variant>

namespace platform {

// The log is wrapped before anything else runs, so reporting from a catch block cannot itself
// throw out of the constructor.
SqlitePreferenceStore::SqlitePreferenceStore(SqlitePreferenceStoreOptions options)
    : log(NothrowStoreLog(options.log ? std::move(options.log) : StderrStoreLog())),
      dataFolder(std::move(options.dataFolder)),
      reopenInterval(options.reopenInterval) {
    try {
        if (dataFolder.empty()) {
            Log(StoreLogLevel::Error,
                "no data folder (no home folder found); preferences are "
                "kept in memory for this run only");
            // filePath stays empty here, which later tells ReopenIfDue that there is nothing to
            // open.
            return;
        }
        filePath = dataFolder / options.fileName;
        OpenFile();
    } catch (...) {
        DropConnection();
        Log(StoreLogLevel::Error,
            "opening the preference store failed unexpectedly; "
            "preferences are kept in memory for now");
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    try {
        Flush();
    } catch (...) {
        // Closing below must still happen.
    }
    DropConnection();
}

bool SqlitePreferenceStore::OpenFile() {
    // Stamped before the attempt, so failed attempts count towards the interval too.
    lastOpenAttempt = std::chrono::steady_clock::now();
    std::error_code folderError;
    if (!CreateDataFolder(dataFolder, folderError)) {
        Log(StoreLogLevel::Error, "cannot create the data folder " + dataFolder.string() + ": " +
                                      folderError.message() +
                                      "; preferences are kept in memory for now");
        return false;
    }
    OpenedStore opened = OpenStoreFile(filePath, log);
    // Values already in memory were written this run and win over the file's.
    for (auto& [key, value] : opened.values) values.try_emplace(key, std::move(value));
    // Taken over even when empty. The writer holds no statements at this point, because OpenFile
    // runs only in the constructor or when ReopenIfDue finds no writer.
    db = std::move(opened.db);
    if (!db) return false;
    if (!writer.Prepare(db)) {
        Log(StoreLogLevel::Error, "cannot prepare writes to " + filePath.string() + ": " +
                                      db.ErrorText() + "; preferences are kept in memory for now");
        // Prepare has already released whatever statements it made, so the connection really
        // closes and the store falls back to memory.
        db.Close();
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::ReopenIfDue(bool force) {
    if (writer) return true;
    if (filePath.empty()) return false;
    // With the default 2000 ms, a write 1500 ms after the last attempt just waits in memory, while
    // one at 2100 ms opens the file again. Flush passes force to skip the wait.
    if (!force && std::chrono::steady_clock::now() - lastOpenAttempt < reopenInterval) return false;
    return OpenFile();
}

void SqlitePreferenceStore::DropConnection() {
    // Statements must go first: SQLite keeps a connection alive until its last statement is
    // finalized.
    writer.Reset();
    db.Close();
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // A key holding a string yields the default, although HasKey reports it as present.
    if (const auto* number = std::get_if<std::int32_t>(&it->second)) return *number;
    return defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key) const {
    const auto it = values.find(key);
    if (it == values.end()) return {};
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return {};
}

std::map<std::string, engine::PreferenceStore::Value, std::less<>> SqlitePreferenceStore::Snapshot()
    const {
    return values;
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    try {
        Remember(key, value);
        const bool firstTry = writer && unsaved.empty();
        if (firstTry && WithRoom([&] { return writer.WriteInt(key, value); })) return;
        KeepUnsaved(key, value, firstTry);
    } catch (...) {
        Log(StoreLogLevel::Error, "saving '" + std::string(key) + "' failed unexpectedly");
    }
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    try {
        Remember(key, std::string(value));
        const bool firstTry = writer && unsaved.empty();
        if (firstTry && WithRoom([&] { return writer.WriteString(key, value); })) return;
        KeepUnsaved(key, std::string(value), firstTry);
    } catch (...) {
        Log(StoreLogLevel::Error, "saving '" + std::string(key) + "' failed unexpectedly");
    }
}

void SqlitePreferenceStore::SetInts(std::initializer_list<IntWrite> writes) {
    if (writes.size() == 0) return;
    try {
        PreferenceValues batch;
        for (const IntWrite& w : writes) {
            Remember(w.key, w.value);
            batch.insert_or_assign(std::string(w.key), w.value);
        }
        const bool firstTry = writer && unsaved.empty();
        if (firstTry && WithRoom([&] { return writer.WriteAll(batch); })) return;
        // All but one join the unsaved values here; the last goes through the
        // usual path, which saves everything kept in one transaction.
        const IntWrite& last = *(writes.end() - 1);
        batch.erase(std::string(last.key));
        for (auto& [key, value] : batch) unsaved.insert_or_assign(key, std::move(value));
        KeepUnsaved(last.key, last.value, firstTry);
    } catch (...) {
        Log(StoreLogLevel::Error, "saving " + std::to_string(writes.size()) +
                                      " preferences together failed unexpectedly");
    }
}

void SqlitePreferenceStore::Remember(std::string_view key, Value value) {
    // The lookup works on the string_view, so a key string is allocated only for a new entry.
    const auto it = values.find(key);
    if (it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}

void SqlitePreferenceStore::KeepUnsaved(std::string_view key, Value value, bool firstFailure) {
    // Queued before anything is reported or retried, so the count in the log includes this value.
    // An older waiting value of the same key is replaced.
    unsaved.insert_or_assign(std::string(key), std::move(value));
    if (firstFailure) {
        ReportFailedWrite(key);
        return;
    }
    // Once something is unsaved, every write goes through one transaction with
    // all of it, so the disk never holds a newer value beside a lost older one.
    if (!ReopenIfDue(false)) return;
    if (!SaveUnsaved()) ReportFailedWrite(key);
}

bool SqlitePreferenceStore::SaveUnsaved() {
    if (!WithRoom([&] { return writer.WriteAll(unsaved); })) return false;
    Log(StoreLogLevel::Info, "saved " + std::to_string(unsaved.size()) +
                                 " preference(s) that had not reached " + filePath.string());
    unsaved.clear();
    return true;
}

bool SqlitePreferenceStore::FoldLog() {
    int logFrames = 0;
    int folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                             &logFrames, &folded);
    return rc == SQLITE_OK && folded == logFrames;
}

void SqlitePreferenceStore::ReportFailedWrite(std::string_view key) {
    Log(StoreLogLevel::Warning,
        "could not save '" + std::string(key) + "' to " + filePath.string() + ": " +
            writer.LastError() + "; " + std::to_string(unsaved.size()) +
            " unsaved preference(s) kept in memory, tried again at the next write");
    // A connection SQLite opened read-only stays read-only even after the file
    // becomes writable; only a new one can tell.
    if ((writer.LastErrorCode() & 0xff) == SQLITE_READONLY) DropConnection();
}

void SqlitePreferenceStore::Flush() {
    // The backlog goes first so that the checkpoint below covers it as well. A failed save does
    // not stop the checkpoint of earlier commits.
    if (!unsaved.empty() && ReopenIfDue(true) && !SaveUnsaved()) {
        Log(StoreLogLevel::Warning, "could not save " + std::to_string(unsaved.size()) +
                                        " preference(s) to " + filePath.string() + ": " +
                                        writer.LastError());
    }
    if (!writer) return;
    // TRUNCATE copies the log into the main file and cuts it to zero length. If another connection
    // blocks this, only a warning follows: the commits are still in the log.
    const int rc =
        sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log(StoreLogLevel::Warning,
            "could not checkpoint " + filePath.string() + ": " + db.ErrorText());
    }
}

void SqlitePreferenceStore::Log(StoreLogLevel level, const std::string& message) const {
    log(level, message);
}

}  // namespace platform
