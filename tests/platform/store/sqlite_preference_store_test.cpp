// Values going in and coming back out: in the same run, from the file after a
// reopen, and as another program reading the file sees them.

#include "platform/store/sqlite_preference_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using platform::SqlitePreferenceStore;
using platform::StoreLogLevel;
using store_test::RawDatabase;
using store_test::RawValue;

// Each test gets its own fixture, so its own folder and log. Stores are locals of the test body
// and are gone before the log their sink writes to.
class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // Builds a new store on the same folder and file name at each call, so calling it again after
    // the previous store is destroyed is a reopen. All stores of a test report to the one log.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        return std::make_unique<SqlitePreferenceStore>(
            platform::SqlitePreferenceStoreOptions{folder.path(), "prefs.db", log.Sink()});
    }
    std::filesystem::path File() const { return folder / "prefs.db"; }

    store_test::TempFolder folder;
    store_test::LogCapture log;
};

TEST_F(SqlitePreferenceStoreTest, IntegersSurviveReopenAtTheEdgesOfTheirRange) {
    const std::int32_t cases[] = {std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(),
                                  0,
                                  -1,
                                  1,
                                  -123456789,
                                  30};
    {
        auto store = Open();
        // Stop here if the store does not call itself persistent, since the reopen below would
        // then tell nothing about the file.
        ASSERT_TRUE(store->IsPersistent()) << log.Text();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            store->SetInt("int" + std::to_string(i), cases[i]);
        }
    }
    // The first store was destroyed at the closing brace, so these values can only come from the
    // file.
    auto store = Open();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i]);
        // A default that no case uses, so a missing key cannot pass as a read.
        EXPECT_EQ(store->GetInt("int" + std::to_string(i), 424242), cases[i]);
    }
    // The log is shared, so the zero covers both the writing store and the reopened one.
    EXPECT_EQ(log.Count(StoreLogLevel::Warning) + log.Count(StoreLogLevel::Error), 0) << log.Text();
}

TEST_F(SqlitePreferenceStoreTest, StringsAndKeysAreStoredLiterally) {
    // Keys and values that would break a store pasting them into SQL, or one
    // that treats text as C strings.
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"current_date", "2026/12/23"},
        {"utf8", "Vögel \xE2\x9C\x93 \xE9\xB3\xA5"},
        {"quotes", "it's \"quoted\" ''"},
        {"injection", "'); DROP TABLE prefs;--"},
        {"'); DROP TABLE prefs;--", "key that looks like SQL"},
        {"nul", std::string("before\0after", 12)},
        {"long", std::string(20000, 'x')},
    };
    {
        auto store = Open();
        // The "nul" value is given its length, 6 letters + NUL + 5 letters = 12, because
        // construction from the bare literal would stop at "before". A store that measured text
        // with strlen would then return 6 bytes and fail the comparison.
        for (const auto& [key, value] : cases) store->SetString(key, value);
        for (const auto& [key, value] : cases) EXPECT_EQ(store->GetString(key), value) << key;
    }
    auto store = Open();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // GetString also gives "" for an absent key, so only HasKey can show that the "empty"
        // entry was really stored.
        EXPECT_TRUE(store->HasKey(key));
        EXPECT_EQ(store->GetString(key), value);
    }
    // The count is read while the store is still open. It must be 8, one row per case, so no key
    // was split, merged or lost and the table still exists.
    RawDatabase raw(File());
    EXPECT_EQ(raw.QueryText("SELECT count(*) FROM prefs"), std::to_string(std::size(cases)));
}

TEST_F(SqlitePreferenceStoreTest, KeyThatChangesKindKeepsOnlyTheNewKind) {
    {
        auto store = Open();
        store->SetInt("token", 5);
        store->SetString("token", "five");
        // The int must be gone in the running store too, not only after a reopen: -7 is the
        // caller's default, while 5 would be the stale value.
        EXPECT_EQ(store->GetInt("token", -7), -7);
        EXPECT_EQ(store->GetString("token"), "five");
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("token", -7), -7);
        EXPECT_EQ(store->GetString("token"), "five");
        // Now the other direction, on a row that was loaded from the file rather than written in
        // this run.
        store->SetInt("token", 6);
        EXPECT_EQ(store->GetString("token"), "");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("token", -7), 6);
    EXPECT_EQ(store->GetString("token"), "");
    RawDatabase raw(File());
    // The row must hold 6 and a NULL string, which SQL evaluates to 1. A leftover string gives 0,
    // and a missing row gives no result at all, so both fail.
    EXPECT_EQ(raw.QueryText("SELECT str_value IS NULL AND int_value = 6 FROM prefs "
                            "WHERE key = 'token'"),
              "1");
}

TEST_F(SqlitePreferenceStoreTest, AbsentKeysGiveTheCallersDefault) {
    auto store = Open();
    EXPECT_FALSE(store->HasKey("first_open"));
    EXPECT_EQ(store->GetInt("current_level", 1), 1);
    EXPECT_EQ(store->GetInt("audio_music", -3), -3);
    EXPECT_EQ(store->GetString("lastday_aoa"), "");

    // Presence is not the same as a non-default value.
    store->SetString("FirstOpen", "");
    // 0 and "" equal what a caller might pass or get as a default, yet both keys must count as
    // present. The two names differ only in case and underscore and must stay separate keys.
    store->SetInt("first_open", 0);
    EXPECT_TRUE(store->HasKey("FirstOpen"));
    EXPECT_TRUE(store->HasKey("first_open"));
    // A prefix of an existing key is not a match.
    EXPECT_FALSE(store->HasKey("first"));
    // Close the old store first. Assigning directly would run Open() while the old store still had
    // the file open.
    store.reset();
    store = Open();
    EXPECT_TRUE(store->HasKey("FirstOpen"));
    EXPECT_TRUE(store->HasKey("first_open"));
}

TEST_F(SqlitePreferenceStoreTest, ReopenedStoreShowsExactlyWhatWasWritten) {
    std::map<std::string, engine::PreferenceStore::Value, std::less<>> expected;
    {
        auto store = Open();
        // Rewrites the same two keys 40 times, so the snapshot must show the last value of each
        // and not an earlier one.
        for (int level = 1; level <= 40; ++level) {
            store->SetInt("current_level", level);
            store->SetInt("current_gold", level * 30);
        }
        store->SetInt("item0_3", 2);
        store->SetString("lastday_aoa", "23/12/26");
        expected = store->Snapshot();
    }
    // Pins the snapshot to a known value, 40 * 30 = 1200. Without it, two snapshots that were
    // wrong in the same way would still compare equal.
    EXPECT_EQ(expected.at("current_gold"), engine::PreferenceStore::Value(1200));
    auto store = Open();
    EXPECT_EQ(store->Snapshot(), expected);
}

TEST_F(SqlitePreferenceStoreTest, EveryWriteIsInTheFileBeforeTheCallReturns) {
    auto store = Open();
    // A second connection sees only committed data, and it stays open across the loop. ReadPrefs
    // finishes its statement each time, so every call reads the newest commit.
    RawDatabase raw(File());
    ASSERT_TRUE(raw.IsOpen());
    // Both values change on every pass (0, 30, up to 120, and dates ending in 20 to 24), so a row
    // left from the previous pass fails.
    for (int gold = 0; gold < 5; ++gold) {
        store->SetInt("current_gold", gold * 30);
        store->SetString("current_date", "2026/12/2" + std::to_string(gold));
        const auto rows = raw.ReadPrefs();
        ASSERT_EQ(rows.count("current_gold"), 1u);
        EXPECT_EQ(rows.at("current_gold"), RawValue(gold * 30));
        EXPECT_EQ(rows.at("current_date"), RawValue("2026/12/2" + std::to_string(gold)));
    }
}

TEST_F(SqlitePreferenceStoreTest, FlushFoldsTheLogIntoTheMainFile) {
    auto store = Open();
    for (int i = 0; i < 50; ++i) store->SetInt("key" + std::to_string(i), i);
    // The log must hold something before the flush, otherwise the zero size after it would prove
    // nothing.
    ASSERT_GT(std::filesystem::file_size(folder / "prefs.db-wal"), 0u);
    store->Flush();
    EXPECT_EQ(std::filesystem::file_size(folder / "prefs.db-wal"), 0u);

    // The main file alone, without its log, must hold everything.
    store_test::TempFolder copy;
    std::filesystem::copy_file(File(), copy / "prefs.db");
    // This connection is on the copy, so the store remains the only user of the original file when
    // it closes below.
    RawDatabase raw(copy / "prefs.db");
    EXPECT_EQ(raw.ReadPrefs().size(), 50u);
    EXPECT_EQ(raw.ReadPrefs().at("key49"), RawValue(49));

    // Writes once more after the flush, so that closing the store has new log content to fold in.
    // SQLite removes the log when the last connection closes cleanly, and key50 must then be in
    // the main file.
    store->SetInt("key50", 50);
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db-wal"));
    EXPECT_EQ(RawDatabase(File()).ReadPrefs().at("key50"), RawValue(50));
}

TEST_F(SqlitePreferenceStoreTest, FileUsesTheWriteAheadLog) {
    auto store = Open();
    store->SetInt("hint", 3);
    RawDatabase raw(File());
    // WAL mode is recorded in the database file itself, so a separate connection reports it as
    // well.
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    // SQLite keeps the text of the CREATE statement, so even a change of spacing in the store's
    // SQL fails here. The value columns have no declared type, which keeps SQLite from converting
    // what is put in them.
    EXPECT_EQ(raw.QueryText("SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value, str_value) WITHOUT ROWID");
}

TEST_F(SqlitePreferenceStoreTest, RowsOfAnotherKindAreSkippedNotFatal) {
    {
        auto store = Open();
        store->SetInt("undo", 3);
    }
    {
        // The store is closed by now, and this connection closes before the next Open(), so the
        // rows are already in the file when the store loads it.
        RawDatabase raw(File());
        ASSERT_TRUE(
            raw.Execute("INSERT INTO prefs VALUES('huge', 4294967296, NULL), "
                        "('both', 1, 'x'), ('blob', NULL, x'00ff')"));
    }
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("undo", 0), 3);
    // 4294967296 is 2^32, one past the unsigned 32-bit range; cut to 32 bits it would read as 0.
    // The key must be absent instead of showing that 0.
    EXPECT_FALSE(store->HasKey("huge"));
    EXPECT_FALSE(store->HasKey("both"));
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_TRUE(log.Has(StoreLogLevel::Warning, "'huge'")) << log.Text();
    // The odd rows must not make the store set the whole file aside: no entry with this prefix may
    // appear.
    EXPECT_EQ(store_test::EntriesStartingWith(folder.path(), "prefs.db.broken").size(), 0u);
}

}  // namespace
