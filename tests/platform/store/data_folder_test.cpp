// Where the saved data goes, and that the folders made for it are private.

#include "platform/store/data_folder.h"
#include "platform/store/sqlite_preference_store.h"
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

namespace {

using platform::DataFolderEnvironment;
using platform::ResolveDataFolder;

// In these fields nullopt stands for a variable or override that is not set, and an empty string
// for one that is set to nothing; the cases need both.
struct FolderCase {
    const char* name;
    std::optional<std::filesystem::path> dataDir;
    DataFolderEnvironment environment;
    std::filesystem::path expected;
};

// A non-empty override is used exactly as given, with no "plumora" added. Next comes
// XDG_DATA_HOME, but only as an absolute path, so "data" is passed over and the home folder is
// used. With no usable source the result is an empty path, which callers must be ready for.
TEST(DataFolderTest, ResolvesOverrideThenXdgThenHome) {
    const FolderCase cases[] = {
        {"override wins", "/games/plumora-data", {"/xdg", "/players/ann"}, "/games/plumora-data"},
        {"relative override kept as given", "saves", {"/xdg", "/players/ann"}, "saves"},
        {"empty override ignored", "", {"/xdg", "/players/ann"}, "/xdg/plumora"},
        {"xdg", std::nullopt, {"/xdg", "/players/ann"}, "/xdg/plumora"},
        {"xdg without home", std::nullopt, {"/xdg", std::nullopt}, "/xdg/plumora"},
        {"empty xdg", std::nullopt, {"", "/players/ann"}, "/players/ann/.local/share/plumora"},
        {"relative xdg",
         std::nullopt,
         {"data", "/players/ann"},
         "/players/ann/.local/share/plumora"},
        {"home", std::nullopt, {std::nullopt, "/players/ann"}, "/players/ann/.local/share/plumora"},
        {"nothing", std::nullopt, {std::nullopt, std::nullopt}, ""},
        {"empty home", std::nullopt, {std::nullopt, ""}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveDataFolder(c.environment, c.dataDir), c.expected) << c.name;
    }
}

// The environment belongs to the whole process, so both variables are put back after the test, or
// later tests would see its made-up folders.
class DataFolderEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Save("XDG_DATA_HOME", savedXdg);
        Save("HOME", savedHome);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", savedXdg);
        Restore("HOME", savedHome);
    }

private:
    static void Save(const char* name, std::optional<std::string>& into) {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // runs. An unset variable leaves the optional empty, and Restore then unsets it instead of
        // setting it to "".
        if (const char* value = std::getenv(name)) into = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> savedXdg;
    std::optional<std::string> savedHome;
};

TEST_F(DataFolderEnvironmentTest, ReadsTheProcessEnvironment) {
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    ::setenv("HOME", "/srv/player", 1);
    EXPECT_EQ(ResolveDataFolder(), "/srv/xdg/plumora");
    EXPECT_EQ(ResolveDataFolder(std::filesystem::path("/elsewhere")), "/elsewhere");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ResolveDataFolder(), "/srv/player/.local/share/plumora");
    // Without HOME the user database still knows a home folder.
    ::unsetenv("HOME");
    EXPECT_FALSE(platform::ReadDataFolderEnvironment().home.value_or("").empty());
}

mode_t Permissions(const std::filesystem::path& path) {
    struct stat info {};
    // Zero stands for a path that can't be read, so a missing folder fails the comparison with
    // 0700.
    if (::stat(path.c_str(), &info) != 0) return 0;
    // st_mode also carries the file type, which the mask removes. The setuid, setgid and sticky
    // bits stay in, so an unexpected one shows up as a difference.
    return info.st_mode & 07777;
}

TEST(CreateDataFolderTest, EveryFolderItMakesIsOwnerOnly) {
    store_test::TempFolder root;
    ::chmod(root.path().c_str(), 0755);
    const auto folder = root / "local" / "share" / "plumora";
    // With a mask of 0, a folder asked for with mode 0777 would really get 0777, so the 0700 found
    // below must come from the code that makes it.
    const mode_t oldMask = ::umask(0);  // a careless umask must not widen them
    std::error_code error;
    // The result is kept and checked only after the old mask is back, since a failing ASSERT
    // leaves the test at once.
    const bool made = platform::CreateDataFolder(folder, error);
    ::umask(oldMask);
    ASSERT_TRUE(made) << error.message();
    EXPECT_EQ(Permissions(root / "local"), 0700u);
    EXPECT_EQ(Permissions(root / "local" / "share"), 0700u);
    EXPECT_EQ(Permissions(folder), 0700u);
    EXPECT_EQ(Permissions(root.path()), 0755u) << "an existing folder keeps its permissions";
}

TEST(CreateDataFolderTest, FailsWhenAFileIsInTheWay) {
    store_test::TempFolder root;
    store_test::WriteBytes(root / "blocker", "not a folder");
    std::error_code error;
    // Here a file stands where a parent folder is needed; further down it stands at the target
    // itself. Both must fail and leave the file's bytes alone.
    EXPECT_FALSE(platform::CreateDataFolder(root / "blocker" / "plumora", error));
    EXPECT_TRUE(error);
    EXPECT_FALSE(platform::CreateDataFolder(root / "blocker", error));
    EXPECT_EQ(store_test::ReadBytes(root / "blocker"), "not a folder");
}

TEST(CreateDataFolderTest, StoreMakesItsFolderPrivate) {
    store_test::TempFolder root;
    store_test::LogCapture log;
    const auto folder = root / "plumora";
    {
        // The folder does not exist yet, so the store has to make it, and with the same private
        // mode as CreateDataFolder.
        platform::SqlitePreferenceStore store({folder, "prefs.db", log.Sink()});
        store.SetInt("current_level", 2);
        EXPECT_TRUE(store.IsPersistent()) << log.Text();
    }
    EXPECT_EQ(Permissions(folder), 0700u);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "prefs.db"));
}

}  // namespace
