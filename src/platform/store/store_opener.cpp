#include "platform/store/store_opener.h"

#include "platform/store/broken_store.h"
#include "platform/store/prefs_reader.h"
#include "platform/store/store_length.h"
#include "platform/store/store_schema.h"

#include <chrono>
#include <system_error>

namespace platform {
namespace {

// The store holds a connection only when check is Ready; otherwise check carries the reason for
// the log.
struct Attempt {
    StoreFileCheck check;
    OpenedStore store;
};

// WAL with synchronous=NORMAL: a commit is one append to the log, and a killed
// process keeps every commit; only a power cut may lose the newest ones.
// Each commit adds a page to the log, so it is folded back into the main file
// every kLogPages commits, and cut back to that size after a large batch:
// the log then starts again in the space it already has, and never fills a
// nearly full disk with pages that are already saved.
void SetUpJournal(SqliteConnection& db, const StoreLog& log, const std::string& name) {
    int rc = SQLITE_OK;
    const auto mode = db.QueryText("PRAGMA journal_mode=WAL", rc);
    if (!mode || *mode != "wal") {
        log(StoreLogLevel::Warning, "could not switch " + name + " to WAL: " + db.ErrorText());
    }
    if (db.Execute("PRAGMA synchronous=NORMAL") != SQLITE_OK) {
        log(StoreLogLevel::Warning, "could not set synchronous=NORMAL on " + name);
    }
    sqlite3_wal_autocheckpoint(db.get(), kLogPages);
    // In bytes, at the default page size.
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kLogPages * 4096);
    if (db.Execute(limit.c_str()) != SQLITE_OK) {
        log(StoreLogLevel::Warning, "could not limit the write-ahead log of " + name);
    }
}

Attempt TryOpen(const std::filesystem::path& file, const StoreLog& log) {
    Attempt attempt;
    std::error_code statError;
    const auto status = std::filesystem::status(file, statError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        attempt.check = {StoreFileState::Broken, "not a regular file"};
        return attempt;
    }
    if (std::filesystem::exists(status)) {
        attempt.check = CheckFileHeader(file);
        if (attempt.check.state == StoreFileState::Ready) attempt.check = CheckFileLength(file);
        if (attempt.check.state != StoreFileState::Ready) return attempt;
    }
    SqliteConnection& db = attempt.store.db;
    if (const int rc = db.Open(file); rc != SQLITE_OK) {
        attempt.check = FailedCheck(db, rc, "opening");
        return attempt;
    }
    // Until the file has passed its checks, closing it must not checkpoint: a
    // broken file is kept exactly as it was found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    attempt.check = CheckOrCreateSchema(db);
    if (attempt.check.state == StoreFileState::Ready) {
        attempt.check = LoadPrefs(db, attempt.store.values, log, file.string());
    }
    if (attempt.check.state != StoreFileState::Ready) {
        db.Close();
        attempt.store.values.clear();
        return attempt;
    }
    SetUpJournal(db, log, file.string());
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return attempt;
}

OpenedStore NotOpened(const std::filesystem::path& file, const StoreLog& log,
                      const std::string& reason) {
    OpenedStore store;
    std::error_code statError;
    // Must run before the log call, whose wording depends on the result.
    const bool readable =
        std::filesystem::exists(file, statError) && ReadPrefsReadOnly(file, store.values, log);
    log(StoreLogLevel::Error, "cannot write " + file.string() + " (" + reason + "); " +
                                  (readable ? "read its values; " : "") +
                                  "changes are kept in memory and saving is tried again later");
    return store;
}

}  // namespace

OpenedStore OpenStoreFile(const std::filesystem::path& file, const StoreLog& log) {
    Attempt first = TryOpen(file, log);
    // The explicit move is required: a member of a local is not moved implicitly, and the
    // connection cannot be copied.
    if (first.check.state == StoreFileState::Ready) return std::move(first.store);
    // An unusable file, for example a locked one, may hold good data, so it stays where it is.
    if (first.check.state == StoreFileState::Unusable)
        return NotOpened(file, log, first.check.reason);

    std::error_code moveError;
    const auto movedTo = MoveBrokenStoreAside(file, std::chrono::system_clock::now(), moveError);
    if (movedTo.empty()) {
        return NotOpened(file, log,
                         "not a readable store: " + first.check.reason +
                             "; moving it aside failed: " + moveError.message());
    }
    log(StoreLogLevel::Error, file.string() + " is not a readable store (" + first.check.reason +
                                  "); moved it to " + movedTo.string() +
                                  " and started a fresh store");

    // The path is now free, so this creates a new file. A second failure is never answered by
    // another move, which rules out a loop.
    Attempt fresh = TryOpen(file, log);
    if (fresh.check.state == StoreFileState::Ready) return std::move(fresh.store);
    return NotOpened(file, log, fresh.check.reason);
}

}  // namespace platform
