// Files that never end: a FIFO, a link to a device, a file far too long.
// Each read or open runs in a child process with a generous deadline, so a
// read that would wait for good fails the test instead of hanging it.

#include "engine/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/temp_folder.h"

namespace {

using engine::FileFault;

// Runs `work` in a child that is ended after a minute; its result, or -1
// when it had to be ended (it waited on the file).
int InChildWithin(const std::function<int()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        ::_exit(work());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct NeverEnding {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    FileFault fault;
};

const NeverEnding kNeverEnding[] = {
    {"Fifo", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }, FileFault::NotAFile},
    {"LinkToDevZero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
     FileFault::NotAFile},
    {"LinkToDevUrandom",
     [](const auto& file) { std::filesystem::create_symlink("/dev/urandom", file); },
     FileFault::NotAFile},
    {"Folder", [](const auto& file) { std::filesystem::create_directory(file); },
     FileFault::NotAFile},
    {"FarTooLong", [](const auto& file) { std::ofstream(file) << std::string(70 * 1024, 'x'); },
     FileFault::TooLarge},
};

class NeverEndingFileTest : public ::testing::TestWithParam<NeverEnding> {};

TEST_P(NeverEndingFileTest, IsRefusedWithoutWaitingAndNamed) {
    test_support::TempFolder folder;
    const auto file = folder / "renderer.txt";
    GetParam().make(file);
    const int result = InChildWithin([&] {
        std::string text;
        std::string error;
        FileFault fault = FileFault::None;
        const bool read = engine::ReadTextFile(file, text, error, engine::kSmallFileLimit, &fault);
        if (read || error.find(file.string()) == std::string::npos) return 100;
        return static_cast<int>(fault);
    });
    EXPECT_EQ(result, static_cast<int>(GetParam().fault)) << "-1: it waited on the file";
}

INSTANTIATE_TEST_SUITE_P(Files, NeverEndingFileTest, ::testing::ValuesIn(kNeverEnding),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFileTest, RegularFilesAreReadWholeAndMissingOnesSaySo) {
    test_support::TempFolder folder;
    const std::string content(engine::kSmallFileLimit, 'a');
    std::ofstream(folder / "full.txt", std::ios::binary) << content;
    std::string text;
    std::string error;
    FileFault fault = FileFault::Unreadable;
    ASSERT_TRUE(
        engine::ReadTextFile(folder / "full.txt", text, error, engine::kSmallFileLimit, &fault))
        << error;
    EXPECT_EQ(text, content) << "a file exactly at the limit is read";
    EXPECT_EQ(fault, FileFault::None);
    EXPECT_FALSE(
        engine::ReadTextFile(folder / "absent.txt", text, error, engine::kSmallFileLimit, &fault));
    EXPECT_EQ(fault, FileFault::Missing);
    EXPECT_NE(error.find("absent.txt"), std::string::npos) << error;
}

// An appending writer must not wait for a reader of a FIFO, nor write into
// one that has a reader.
TEST(TextFileTest, AppendingNeverOpensAFifo) {
    test_support::TempFolder folder;
    const auto fifo = folder / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(InChildWithin([&] {
                  FileFault fault = FileFault::None;
                  return engine::OpenRegularFileToAppend(fifo, fault) < 0 &&
                                 fault == FileFault::NotAFile
                             ? 0
                             : 100;
              }),
              0)
        << "without a reader";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    FileFault fault = FileFault::None;
    EXPECT_LT(engine::OpenRegularFileToAppend(fifo, fault), 0) << "with a reader";
    EXPECT_EQ(fault, FileFault::NotAFile);
    ::close(reader);

    const auto aside = engine::SetAside(fifo);
    EXPECT_EQ(aside, folder / "analytics.jsonl.broken");
    const int fd = engine::OpenRegularFileToAppend(fifo, fault);
    EXPECT_GE(fd, 0) << "a regular file is started in its place";
    if (fd >= 0) ::close(fd);
}

}  // namespace
