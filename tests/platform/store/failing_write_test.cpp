// Writes the disk refuses. A full disk comes from a file-size limit on this
// process, which the kernel enforces for root too, so the tests mean the same
// under CI (root) as on a desktop: the write reaches SQLite and fails in it.
// Where the test may mount one, a real 64 KiB file system shows the same.
// Read-only files and folders are tested in a child without root's rights.

#include "platform/store/sqlite_preference_store.h"
#include "platform/store/store_opener.h"
#include "store_test_support.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>

namespace {

using platform::SqlitePreferenceStore;
using platform::StoreLogLevel;
using store_test::RawDatabase;
using store_test::RawValue;

// While alive, every write this process makes into a file past `bytes` (by
// default one byte) fails with EFBIG, as on a full disk. No assertion may run
// inside: gtest's own output to a file would fail the same way.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes = 1) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved;
        full.rlim_cur = bytes;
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

TEST_F(FailingWriteTest, WriteAheadLogStaysSmallOverALongSession) {
    auto store = Open();
    for (int level = 1; level <= 500; ++level) {
        store->SetInt("current_level", level);
        store->SetInt("current_gold", 30 * level);
    }
    // Every commit adds a page to the log; it must be folded back as it grows,
    // not only at exit.
    const auto logBytes = std::filesystem::file_size(folder / "prefs.db-wal");
    EXPECT_LE(logBytes, (platform::kLogPages + 8u) * (4096 + 24))
        << "the log grew to " << logBytes << " bytes";
    EXPECT_EQ(OnDisk().at("current_level"), RawValue(500));
}

// Files may not grow past 48 KiB here: the main file and the log's index fit,
// and the log has room for about eleven pages. Every write must still land.
TEST_F(FailingWriteTest, NearlyFullDiskSavesEveryWriteThatFits) {
    auto store = Open();
    store->SetInt("first_open", 1);
    std::size_t mostUnsaved = 0;
    {
        DiskFull nearlyFull(48 * 1024);
        for (int level = 1; level <= 60; ++level) {
            store->SetInt("current_level", level);
            store->SetInt("current_gold", 30 * level);
            mostUnsaved = std::max(mostUnsaved, store->UnsavedCount());
        }
    }
    EXPECT_EQ(mostUnsaved, 0u);
    EXPECT_EQ(log.Count(StoreLogLevel::Warning), 0) << log.Text();
    const auto rows = OnDisk();
    EXPECT_EQ(rows.at("current_level"), RawValue(60));
    EXPECT_EQ(rows.at("current_gold"), RawValue(1800));
}

// The full disk as a player meets it: the data folder on a 64 KiB file system,
// mounted in a mount namespace of a child process, so the mount goes with
// the child whatever happens. Mounting needs root (as in CI); otherwise the
// test is skipped.
constexpr int kCannotMount = 77;

[[noreturn]] void PlayOnASmallDisk(const std::filesystem::path& mountPoint, int report) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
        ::_exit(kCannotMount);
    }
    const std::filesystem::path data = mountPoint / "plumora";
    store_test::LogCapture log;
    std::size_t mostUnsaved = 0;
    {
        SqlitePreferenceStore store({data, "prefs.db", log.Sink()});
        for (int level = 1; level <= 200; ++level) {
            store.SetInt("current_level", level);
            store.SetInt("current_gold", 30 * level);
            mostUnsaved = std::max(mostUnsaved, store.UnsavedCount());
        }
    }
    SqlitePreferenceStore reopened({data, "prefs.db", log.Sink()});
    const std::string line = std::to_string(mostUnsaved) + " " +
                             std::to_string(reopened.GetInt("current_level", 0)) + " " +
                             std::to_string(reopened.GetInt("current_gold", 0)) + "\n" + log.Text();
    const bool sent =
        ::write(report, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    ::_exit(sent ? 0 : 1);
}

TEST(SmallDiskTest, EveryWriteOfASessionIsSavedOnA64KiBDisk) {
    store_test::TempFolder folder;
    const auto mountPoint = folder / "disk";
    std::filesystem::create_directory(mountPoint);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        PlayOnASmallDisk(mountPoint, report[1]);
    }
    ::close(report[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(report[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "cannot mount a 64 KiB tmpfs in a private mount namespace "
                        "(needs root or CAP_SYS_ADMIN)";
    }
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::istringstream in(text);
    std::size_t mostUnsaved = 1;
    int level = 0;
    int gold = 0;
    in >> mostUnsaved >> level >> gold;
    EXPECT_EQ(mostUnsaved, 0u) << text;
    EXPECT_EQ(level, 200) << text;
    EXPECT_EQ(gold, 6000) << text;
    EXPECT_EQ(text.find("could not save"), std::string::npos) << text;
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

// Real file permissions, which root does not feel: the writer runs in a child
// process that, under root, becomes the unprivileged "nobody" first.
struct PermissionCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
};

enum ChildResult : int {
    kChildOk = 0,
    kNoUnprivilegedUser = 20,
    kSavedValueNotRead,
    kWroteThroughReadOnly,
    kWrittenValueNotReadable,
    kWriteNotKeptUnsaved,
    kHandshakeFailed,
    kNotReopened,
    kUnsavedNotWritten,
};

bool DropRoot() {
    if (::getuid() != 0) return true;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

[[noreturn]] void RunUnprivilegedWriter(const std::filesystem::path& folder, int toParent,
                                        int fromParent) {
    if (!DropRoot()) ::_exit(kNoUnprivilegedUser);
    platform::SqlitePreferenceStoreOptions options{
        folder, "prefs.db", [](platform::StoreLogLevel, std::string_view) {}};
    options.reopenInterval = std::chrono::milliseconds(0);
    SqlitePreferenceStore store(std::move(options));
    if (store.GetInt("current_level", 0) != 12) ::_exit(kSavedValueNotRead);
    store.SetInt("current_gold", 60);
    if (store.IsPersistent()) ::_exit(kWroteThroughReadOnly);
    if (store.GetInt("current_gold", 0) != 60) ::_exit(kWrittenValueNotReadable);
    if (store.UnsavedCount() != 1) ::_exit(kWriteNotKeptUnsaved);
    char go = 0;
    if (::write(toParent, "w", 1) != 1 || ::read(fromParent, &go, 1) != 1)
        ::_exit(kHandshakeFailed);
    store.SetInt("hint", 3);
    if (!store.IsPersistent()) ::_exit(kNotReopened);
    if (store.UnsavedCount() != 0) ::_exit(kUnsavedNotWritten);
    ::_exit(kChildOk);
}

class PermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(PermissionTest, ValuesStayReadableAndAreSavedOnceWritable) {
    store_test::TempFolder root;
    const auto folder = root / "data";
    {
        SqlitePreferenceStore seed({folder, "prefs.db", {}});
        seed.SetInt("current_level", 12);
    }
    ::chmod(root.path().c_str(), 0755);
    ::chmod((folder / "prefs.db").c_str(), GetParam().fileMode);
    ::chmod(folder.c_str(), GetParam().folderMode);

    int up[2];
    int down[2];
    ASSERT_EQ(::pipe(up), 0);
    ASSERT_EQ(::pipe(down), 0);
    const pid_t pid = ::fork();
    if (pid == 0) RunUnprivilegedWriter(folder, up[1], down[0]);
    // Only the child keeps these ends, so its exit is seen as end of file.
    ::close(up[1]);
    ::close(down[0]);
    char wrote = 0;
    const bool handshake = ::read(up[0], &wrote, 1) == 1;
    // Someone fixes the permissions of the folder and of everything in it
    // (SQLite gave the -wal and -shm it made the file's read-only mode).
    ::chmod(folder.c_str(), 0777);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ::chmod(entry.path().c_str(), 0666);
    }
    if (handshake) ::write(down[1], "g", 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(up[0]);
    ::close(down[1]);

    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == kNoUnprivilegedUser) GTEST_SKIP() << "cannot become nobody";
    ASSERT_EQ(WEXITSTATUS(status), kChildOk) << "see ChildResult";
    const auto rows = RawDatabase(folder / "prefs.db").ReadPrefs();
    EXPECT_EQ(rows.at("current_level"), RawValue(12));
    EXPECT_EQ(rows.at("current_gold"), RawValue(60));
    EXPECT_EQ(rows.at("hint"), RawValue(3));
}

INSTANTIATE_TEST_SUITE_P(Modes, PermissionTest,
                         ::testing::Values(PermissionCase{"ReadOnlyFolder", 0555, 0444},
                                           PermissionCase{"ReadOnlyFile", 0777, 0444}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
