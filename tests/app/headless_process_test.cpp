// The game binary itself in headless mode: the dispatch in main, the script
// from a file or standard input, and the exit statuses a caller sees.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace app {
namespace {

using testing::ScratchFolder;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

#ifndef PLUMORA_EXE
#define PLUMORA_EXE ""
#endif

testing::RunResult RunGame(const ScratchFolder& folder, std::vector<std::string> args,
                           const std::string& input = "") {
    const std::filesystem::path in = folder.Write("stdin.txt", input);
    const std::filesystem::path out = folder.path() / "stdout.txt";
    const std::filesystem::path err = folder.path() / "stderr.txt";
    if (std::string(PLUMORA_EXE).empty()) {
        ADD_FAILURE() << "the game binary is not part of this build";
        return {};
    }
    args.insert(args.begin(), PLUMORA_EXE);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int i = open(in.c_str(), O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (i < 0 || o < 0 || e < 0) _exit(120);
        dup2(i, 0);
        dup2(o, 1);
        dup2(e, 2);
        execv(argv[0], argv.data());
        _exit(121);
    }
    testing::RunResult r;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.status = WEXITSTATUS(status);
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

TEST(HeadlessProcess, ScriptFromStandardInputPrintsOneJsonLinePerDump) {
    ScratchFolder folder;
    const testing::RunResult r =
        RunGame(folder, {"--headless", "--script", "-", "--size", "540x1080"},
                "pref-int current_gold 3\nstart\nwait 0.25\ndump\nwait 0.25\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<nlohmann::json> dumps = r.Dumps();
    ASSERT_EQ(dumps.size(), 2u) << r.out;
    EXPECT_EQ(dumps[0]["wallet"], 3);
    EXPECT_DOUBLE_EQ(dumps[1]["time"].get<double>(), 0.5);
}

TEST(HeadlessProcess, ExitStatusesTellRefusedFailedAndMisusedApart) {
    ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path bad = folder.Write("bad.txt", "pref-int current_gold 9\ntap 3\n");
    const testing::RunResult refused =
        RunGame(folder, {"--headless", "--script", bad.string(), "--data-dir", data.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "error: line 2: wrong argument count for 'tap' (usage: tap X Y)\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.db"));

    const testing::RunResult missing =
        RunGame(folder, {"--headless", "--script", (folder.path() / "none.txt").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read script"), std::string::npos) << missing.err;

    const testing::RunResult misused = RunGame(folder, {"--headless"});
    EXPECT_EQ(misused.status, 64);
    EXPECT_NE(misused.err.find("--script"), std::string::npos) << misused.err;
}

}  // namespace
}  // namespace app
