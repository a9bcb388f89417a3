#include "platform/store/sqlite_preference_store.h"

#include "platform/store/data_folder.h"

#include <utility>
#include <variant>

namespace platform {

SqlitePreferenceStore::SqlitePreferenceStore(SqlitePreferenceStoreOptions options)
    : log(NothrowStoreLog(options.log ? std::move(options.log) : StderrStoreLog())) {
    try {
        Open(options);
    } catch (...) {
        writer.Reset();
        db.Close();
        Log(StoreLogLevel::Error,
            "opening the preference store failed unexpectedly; "
            "preferences are kept in memory for this run only");
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    try {
        Flush();
    } catch (...) {
        // Closing below must still happen.
    }
    writer.Reset();
    db.Close();
}

void SqlitePreferenceStore::Open(const SqlitePreferenceStoreOptions& options) {
    if (options.dataFolder.empty()) {
        Log(StoreLogLevel::Error,
            "no data folder (no home folder found); preferences are kept in memory for this run "
            "only");
        return;
    }
    std::error_code folderError;
    if (!CreateDataFolder(options.dataFolder, folderError)) {
        Log(StoreLogLevel::Error, "cannot create the data folder " + options.dataFolder.string() +
                                      ": " + folderError.message() +
                                      "; preferences are kept in memory for this run only");
        return;
    }
    filePath = options.dataFolder / options.fileName;
    OpenedStore opened = OpenStoreFile(filePath, log);
    values = std::move(opened.values);
    db = std::move(opened.db);
    if (db && !writer.Prepare(db)) {
        Log(StoreLogLevel::Error, "cannot prepare writes to " + filePath.string() + ": " +
                                      db.ErrorText() +
                                      "; preferences are kept in memory for this run only");
        db.Close();
    }
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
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
        if (!writer) return;
        const bool firstTry = unsaved.empty();
        if (firstTry && writer.WriteInt(key, value)) return;
        KeepUnsaved(key, value, firstTry);
    } catch (...) {
        Log(StoreLogLevel::Error, "saving '" + std::string(key) + "' failed unexpectedly");
    }
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    try {
        Remember(key, std::string(value));
        if (!writer) return;
        const bool firstTry = unsaved.empty();
        if (firstTry && writer.WriteString(key, value)) return;
        KeepUnsaved(key, std::string(value), firstTry);
    } catch (...) {
        Log(StoreLogLevel::Error, "saving '" + std::string(key) + "' failed unexpectedly");
    }
}

void SqlitePreferenceStore::Remember(std::string_view key, Value value) {
    const auto it = values.find(key);
    if (it != values.end()) {
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
}

void SqlitePreferenceStore::KeepUnsaved(std::string_view key, Value value, bool firstFailure) {
    unsaved.insert_or_assign(std::string(key), std::move(value));
    // Once something is unsaved, every write goes through one transaction with
    // all of it, so the disk never holds a newer value beside a lost older one.
    if (!firstFailure) {
        SaveUnsaved();
        if (unsaved.empty()) return;
    }
    Log(StoreLogLevel::Warning,
        "could not save '" + std::string(key) + "' to " + filePath.string() + ": " +
            writer.LastError() + "; " + std::to_string(unsaved.size()) +
            " unsaved preference(s) kept in memory, retried at the next write");
}

void SqlitePreferenceStore::SaveUnsaved() {
    if (unsaved.empty() || !writer.WriteAll(unsaved)) return;
    Log(StoreLogLevel::Info, "saved " + std::to_string(unsaved.size()) +
                                 " preference(s) that had failed to save to " + filePath.string());
    unsaved.clear();
}

void SqlitePreferenceStore::Flush() {
    if (!writer) return;
    if (!unsaved.empty()) {
        SaveUnsaved();
        if (!unsaved.empty()) {
            Log(StoreLogLevel::Warning, "could not save " + std::to_string(unsaved.size()) +
                                            " preference(s) to " + filePath.string() + ": " +
                                            writer.LastError());
        }
    }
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
