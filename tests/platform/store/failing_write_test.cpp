// Writes the disk refuses. The refusal comes from a file-size limit on this
// process, which the kernel enforces for root too, so the tests mean the same
// under CI (root) as on a desktop: the write reaches SQLite and fails in it.

#include "platform/store/sqlite_preference_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace {

using platform::SqlitePreferenceStore;
using platform::StoreLogLevel;
using store_test::RawDatabase;
using store_test::RawValue;

// While alive, every write this process makes at an offset past one byte
// fails with EFBIG, as on a full disk. No assertion may run inside: gtest's
// own output to a file would fail the same way.
class DiskFull {
public:
    DiskFull() {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved;
        full.rlim_cur = 1;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

class FailingWriteTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePreferenceStore> Open() {
        return std::make_unique<SqlitePreferenceStore>(
            platform::SqlitePreferenceStoreOptions{folder.path(), "prefs.db", log.Sink()});
    }
    std::map<std::string, RawValue> OnDisk() {
        return RawDatabase(folder / "prefs.db").ReadPrefs();
    }

    store_test::TempFolder folder;
    store_test::LogCapture log;
};

TEST_F(FailingWriteTest, RefusedWriteStaysReadableAndIsSavedWithTheNextOne) {
    auto store = Open();
    store->SetInt("current_level", 4);
    std::int32_t goldRead = 0;
    std::string dateRead;
    std::size_t unsavedWhileFull = 0;
    {
        DiskFull full;
        store->SetInt("current_gold", 987654);
        store->SetString("current_date", "2031/01/02");
        goldRead = store->GetInt("current_gold", 0);
        dateRead = store->GetString("current_date");
        unsavedWhileFull = store->UnsavedCount();
    }
    EXPECT_EQ(goldRead, 987654);
    EXPECT_EQ(dateRead, "2031/01/02");
    EXPECT_EQ(unsavedWhileFull, 2u);
    EXPECT_TRUE(log.Has(StoreLogLevel::Warning, "'current_gold'")) << log.Text();
    EXPECT_TRUE(log.Has(StoreLogLevel::Warning, "'current_date'")) << log.Text();
    EXPECT_FALSE(log.AnyContains("987654")) << "values never go to the log";
    EXPECT_FALSE(log.AnyContains("2031/01/02")) << "values never go to the log";
    EXPECT_EQ(OnDisk().count("current_gold"), 0u) << "the write must really have failed";

    // The disk has room again: the next write carries the earlier ones along.
    store->SetInt("hint", 3);
    EXPECT_EQ(store->UnsavedCount(), 0u);
    EXPECT_TRUE(log.Has(StoreLogLevel::Info, "saved")) << log.Text();
    const auto rows = OnDisk();
    EXPECT_EQ(rows.at("current_gold"), RawValue(987654));
    EXPECT_EQ(rows.at("current_date"), RawValue(std::string("2031/01/02")));
    EXPECT_EQ(rows.at("hint"), RawValue(3));

    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("current_level", 0), 4);
    EXPECT_EQ(store->GetInt("current_gold", 0), 987654);
    EXPECT_EQ(store->GetString("current_date"), "2031/01/02");
}

TEST_F(FailingWriteTest, EveryWriteRetriesTheDiskAndTheLatestValueWins) {
    auto store = Open();
    std::size_t unsaved = 0;
    {
        DiskFull full;
        for (int gold = 1; gold <= 4; ++gold) store->SetInt("current_gold", gold * 30);
        store->SetInt("undo", 2);
        unsaved = store->UnsavedCount();
    }
    EXPECT_EQ(unsaved, 2u) << "one pending value per key";
    EXPECT_EQ(log.Count(StoreLogLevel::Warning), 5) << log.Text();
    EXPECT_EQ(store->GetInt("current_gold", 0), 120);

    store->Flush();  // a clean exit saves them too, without another write
    EXPECT_EQ(store->UnsavedCount(), 0u);
    const auto rows = OnDisk();
    EXPECT_EQ(rows.at("current_gold"), RawValue(120));
    EXPECT_EQ(rows.at("undo"), RawValue(2));
}

TEST_F(FailingWriteTest, KeyChangingKindWhileUnsavedLandsAsTheNewKind) {
    auto store = Open();
    store->SetString("firebase_token", "abc");
    {
        DiskFull full;
        store->SetInt("firebase_token", 1);
    }
    store.reset();  // closing saves what failed
    const auto rows = OnDisk();
    EXPECT_EQ(rows.at("firebase_token"), RawValue(1));
}

TEST_F(FailingWriteTest, StoreThatCannotOpenRunsOnMemory) {
    store_test::WriteBytes(folder / "blocker", "a file where a folder should be");
    SqlitePreferenceStore store({folder / "blocker" / "plumora", "prefs.db", log.Sink()});
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Has(StoreLogLevel::Error, "blocker")) << log.Text();
    store.SetInt("current_level", 7);
    store.SetString("current_date", "2026/12/23");
    EXPECT_EQ(store.GetInt("current_level", 1), 7);
    EXPECT_EQ(store.GetString("current_date"), "2026/12/23");
    store.Flush();
    EXPECT_EQ(store_test::ReadBytes(folder / "blocker"), "a file where a folder should be");
}

TEST_F(FailingWriteTest, NoDataFolderRunsOnMemory) {
    SqlitePreferenceStore store({{}, "prefs.db", log.Sink()});
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count(StoreLogLevel::Error), 1) << log.Text();
    store.SetInt("audio_music", 0);
    EXPECT_EQ(store.GetInt("audio_music", 1), 0);
}

}  // namespace
