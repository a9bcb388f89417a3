#include "idle_cpu.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {
namespace {

// utime + stime of a process, in clock ticks; -1 when it is gone.
long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat)) return -1;
    // The command name may hold spaces: fields are counted after its ')'.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

}  // namespace

double MeasureIdleCpu(const std::string& game, double settleSeconds, double seconds) {
    // A data folder of its own: the measurement must not touch a player's progress.
    std::string pattern = (std::filesystem::temp_directory_path() / "plumora-idle-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return -1.0;
    const char* folder = pattern.c_str();
    const pid_t pid = fork();
    if (pid < 0) return -1.0;
    if (pid == 0) {
        // The ad-free build: a house ad's overlay would keep the window busy,
        // and these figures are about the game's own scenes.
        execl(game.c_str(), game.c_str(), "--data-dir", folder, "--no-ads",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    const long before = CpuTicks(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const long after = CpuTicks(pid);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (before < 0 || after < 0) return -1.0;
    const double cpu =
        static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return 100.0 * cpu / wall;
}

}  // namespace bench
