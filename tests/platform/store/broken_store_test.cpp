// Files that are not a readable store: each is moved aside untouched, the
// move is logged by name, and a fresh store takes its place. Files that are
// merely out of reach are left where they are.

#include "platform/store/broken_store.h"
#include "platform/store/sqlite_preference_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::SqlitePreferenceStore;
using platform::StoreLogLevel;
using store_test::EntriesStartingWith;
using store_test::RawDatabase;
using store_test::ReadBytes;
using store_test::TempFolder;
using store_test::WriteBytes;

// A real store with enough rows to span many pages, folded into its main file.
void WriteValidStore(const std::filesystem::path& file) {
    // A log of its own keeps messages from this setup out of the log a test checks. It is declared
    // before the store because the store's closing may still write to it.
    store_test::LogCapture ignored;
    SqlitePreferenceStore store({file.parent_path(), file.filename().string(), ignored.Sink()});
    for (int i = 0; i < 300; ++i) {
        // 300 values of 200 bytes come to 60,000 bytes, about 15 pages of 4096, so that cutting or
        // overwriting the file hits real data.
        store.SetString("key" + std::to_string(i),
                        std::string(200, static_cast<char>('a' + i % 26)));
    }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The function puts the broken thing at the given path, which does not exist yet.
struct BrokenCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

const BrokenCase kBrokenCases[] = {
    {"RandomBytes", [](const auto& file) { WriteBytes(file, store_test::RandomBytes(8192, 7)); }},
    {"ShortRandomBytes",
     [](const auto& file) { WriteBytes(file, store_test::RandomBytes(37, 8)); }},
    {"TruncatedStore",
     [](const auto& file) {
         WriteValidStore(file);
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    // SQLite would read the missing byte as 0 and pass its integrity check,
    // with "current_level" 7 back at 0.
    {"CutShortByOneByte",
     [](const auto& file) {
         {
             store_test::LogCapture ignored;
             SqlitePreferenceStore store(
                 {file.parent_path(), file.filename().string(), ignored.Sink()});
             store.SetInt("current_level", 7);
             store.SetInt("current_gold", 120);
         }
         std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
     }},
    {"GarbagePagesBehindAValidHeader",
     [](const auto& file) {
         WriteValidStore(file);
         std::string bytes = ReadBytes(file);
         const std::string noise = store_test::RandomBytes(bytes.size() - 4096, 9);
         bytes.replace(4096, noise.size(), noise);
         WriteBytes(file, bytes);
     }},
    {"AnotherSchema",
     [](const auto& file) {
         RawDatabase raw(file);
         raw.Execute(
             "CREATE TABLE scores(player TEXT, points INTEGER);"
             "INSERT INTO scores VALUES('ann', 12)");
     }},
    {"PrefsTableWithOtherColumns",
     [](const auto& file) {
         RawDatabase raw(file);
         raw.Execute("CREATE TABLE prefs(name TEXT, value BLOB); INSERT INTO prefs VALUES('a', 1)");
     }},
    {"DirectoryInTheWay",
     [](const auto& file) {
         std::filesystem::create_directory(file);
         WriteBytes(file / "inside.txt", "kept");
     }},
};

// What sits at the path, as something comparable: a file's bytes, or a
// folder's file names with their bytes.
std::string Fingerprint(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return ReadBytes(path);
    // The marker keeps a folder from matching a file. Iteration order is not specified, so this
    // compares reliably only while a folder holds a single entry, as in the one case here:
    // "<dir>inside.txt=kept;".
    std::string all = "<dir>";
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        all += entry.path().filename().string() + "=" + ReadBytes(entry.path()) + ";";
    }
    return all;
}

// The moved-aside main files; their -wal and -shm companions travel beside them.
std::vector<std::filesystem::path> MovedStores(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> stores;
    for (const auto& path : EntriesStartingWith(folder, "prefs.db.broken-")) {
        const std::string name = path.filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (!companion) stores.push_back(path);
    }
    return stores;
}

class BrokenStoreTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    std::filesystem::path File() const { return folder / "prefs.db"; }
    platform::SqlitePreferenceStoreOptions Options() {
        return {folder.path(), "prefs.db", log.Sink()};
    }

    TempFolder folder;
    store_test::LogCapture log;
};

TEST_P(BrokenStoreTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
    GetParam().make(File());
    // Taken before the store opens, since afterwards a different file sits at this path.
    const std::string before = Fingerprint(File());
    {
        // The inner block closes this store, so the second one further down reads the values from
        // disk and not from a shared connection.
        SqlitePreferenceStore store(Options());
        EXPECT_TRUE(store.IsPersistent()) << log.Text();
        EXPECT_TRUE(store.Snapshot().empty());
        store.SetInt("current_level", 9);
        store.SetString("current_date", "2026/12/23");
    }
    EXPECT_TRUE(log.Has(StoreLogLevel::Error, File().string())) << log.Text();
    EXPECT_TRUE(log.Has(StoreLogLevel::Error, "prefs.db.broken-")) << log.Text();

    const auto moved = MovedStores(folder.path());
    // Fatal on purpose, because the next check indexes the first element.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(Fingerprint(moved[0]), before) << "the broken bytes are kept as they were";
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));

    // Drops the errors expected from the first opening, so the zero count below speaks for the
    // reopening alone.
    log.Clear();
    SqlitePreferenceStore reopened(Options());
    EXPECT_EQ(reopened.GetInt("current_level", 0), 9);
    EXPECT_EQ(reopened.GetString("current_date"), "2026/12/23");
    EXPECT_EQ(log.Count(StoreLogLevel::Error), 0) << log.Text();
    // Still one: opening the fresh store again must not move it aside too.
    EXPECT_EQ(MovedStores(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenStoreTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreFileTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "prefs.db"; }
    platform::SqlitePreferenceStoreOptions Options() {
        return {folder.path(), "prefs.db", log.Sink()};
    }

    TempFolder folder;
    store_test::LogCapture log;
};

// SQLite takes an empty file for an empty database, so nothing is lost here and neither a move nor
// a message is called for.
TEST_F(StoreFileTest, ZeroLengthFileIsAFreshStore) {
    WriteBytes(File(), "");
    {
        SqlitePreferenceStore store(Options());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("first_open", 1);
    }
    EXPECT_EQ(log.Count(StoreLogLevel::Error) + log.Count(StoreLogLevel::Warning), 0) << log.Text();
    EXPECT_TRUE(EntriesStartingWith(folder.path(), "prefs.db.broken-").empty());
    EXPECT_EQ(SqlitePreferenceStore(Options()).GetInt("first_open", 0), 1);
}

// A run killed while it folded the log back: the main file's first page
// already counts the store's new pages, the file does not hold them yet, and
// the write-ahead log still does. Nothing is missing.
TEST_F(StoreFileTest, PagesStillInTheLogCountAsPresent) {
    WriteValidStore(File());
    {
        RawDatabase raw(File());
        ASSERT_TRUE(raw.Execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0"));
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES('grown" + std::to_string(i) +
                                    "', NULL, '" + std::string(300, 'g') + "')"));
        }
        ASSERT_TRUE(raw.Execute("INSERT INTO prefs VALUES('current_level', 7, NULL)"));
        sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // The first page as the interrupted fold had written it.
    std::filesystem::copy_file(File(), folder / "folded.db");
    std::filesystem::copy_file(folder / "prefs.db-wal", folder / "folded.db-wal");
    {
        RawDatabase folded(folder / "folded.db");
        ASSERT_TRUE(folded.Execute("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    const std::string foldedBytes = ReadBytes(folder / "folded.db");
    std::string bytes = ReadBytes(File());
    ASSERT_LT(bytes.size(), foldedBytes.size()) << "the store must have grown in the log";
    bytes.replace(0, 4096, foldedBytes.substr(0, 4096));
    WriteBytes(File(), bytes);

    SqlitePreferenceStore store(Options());
    EXPECT_EQ(log.Count(StoreLogLevel::Error), 0) << log.Text();
    EXPECT_TRUE(EntriesStartingWith(folder.path(), "prefs.db.broken-").empty());
    EXPECT_EQ(store.GetInt("current_level", 0), 7);
    EXPECT_EQ(store.GetString("grown199"), std::string(300, 'g'));
    EXPECT_EQ(store.GetString("key299").size(), 200u);
}

TEST_F(StoreFileTest, BrokenFileTakesItsLogAndIndexAlong) {
    const std::string mainBytes = store_test::RandomBytes(4096, 11);
    const std::string walBytes = store_test::RandomBytes(5000, 12);
    const std::string shmBytes = store_test::RandomBytes(32768, 13);
    WriteBytes(File(), mainBytes);
    // The companions must leave with the main file, or SQLite could try to apply a leftover log to
    // the fresh store of the same name.
    WriteBytes(folder / "prefs.db-wal", walBytes);
    WriteBytes(folder / "prefs.db-shm", shmBytes);
    {
        SqlitePreferenceStore store(Options());
        store.SetInt("hint", 3);
    }
    const auto moved = EntriesStartingWith(folder.path(), "prefs.db.broken-");
    ASSERT_EQ(moved.size(), 3u) << log.Text();
    // The main file is expected first in the list: its name is the beginning of the other two,
    // which only add "-shm" and "-wal".
    EXPECT_EQ(ReadBytes(moved[0]), mainBytes);
    EXPECT_EQ(ReadBytes(moved[0].string() + "-shm"), shmBytes);
    EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), walBytes);
    EXPECT_EQ(SqlitePreferenceStore(Options()).GetInt("hint", 0), 3);
}

TEST_F(StoreFileTest, EachBrokenFileGetsItsOwnName) {
    // One timestamp serves all three rounds, so the names can't differ through the time and the
    // function has to find a free one itself.
    const auto now = std::chrono::system_clock::now();
    std::vector<std::filesystem::path> moved;
    for (int round = 0; round < 3; ++round) {
        WriteBytes(File(), "broken " + std::to_string(round));
        std::error_code error;
        moved.push_back(platform::MoveBrokenStoreAside(File(), now, error));
        ASSERT_FALSE(error) << error.message();
    }
    EXPECT_NE(moved[0], moved[1]);
    EXPECT_NE(moved[1], moved[2]);
    for (int round = 0; round < 3; ++round) {
        // Also shows that no move overwrote an earlier one: round 0 must still read "broken 0"
        // after the two that followed.
        EXPECT_EQ(ReadBytes(moved[round]), "broken " + std::to_string(round));
    }
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(StoreFileTest, LockedStoreIsLeftAloneAndOpenedAgainOnceFree) {
    WriteValidStore(File());
    {
        SqlitePreferenceStore seed(Options());
        seed.SetInt("current_level", 12);
    }
    const std::string before = ReadBytes(File());
    // Held by pointer so that the lock can be released in the middle of the test.
    auto holder = std::make_unique<RawDatabase>(File());
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read, so the exclusive locking mode
    // is set first.
    ASSERT_TRUE(holder->Execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));

    auto options = Options();
    // With no waiting time between attempts, the very next write may try the file again; a longer
    // interval would make the test sleep.
    options.reopenInterval = std::chrono::milliseconds(0);
    SqlitePreferenceStore store(std::move(options));
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("current_gold", 60);
    EXPECT_EQ(store.GetInt("current_gold", 0), 60);
    EXPECT_TRUE(log.Has(StoreLogLevel::Error, File().string())) << log.Text();
    EXPECT_TRUE(EntriesStartingWith(folder.path(), "prefs.db.broken-").empty());
    EXPECT_EQ(ReadBytes(File()), before) << "a locked store is not touched";

    holder.reset();  // the other program lets go
    // This one write triggers the reopening, and with it current_gold, kept in memory until now,
    // is saved together with hint.
    store.SetInt("hint", 3);
    EXPECT_TRUE(store.IsPersistent()) << log.Text();
    EXPECT_EQ(store.UnsavedCount(), 0u);
    EXPECT_EQ(store.GetInt("current_level", 0), 12) << "the file's values join the ones in memory";
    // Read through a separate connection, because the store's own getters would also answer from
    // memory.
    const auto rows = RawDatabase(File()).ReadPrefs();
    EXPECT_EQ(rows.at("current_gold"), store_test::RawValue(60));
    EXPECT_EQ(rows.at("hint"), store_test::RawValue(3));
    EXPECT_EQ(rows.at("current_level"), store_test::RawValue(12));
}

}  // namespace
