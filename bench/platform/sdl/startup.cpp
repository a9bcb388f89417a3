#include "startup.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/store/sqlite_preference_store.h"
#include "services/loading.h"
#include "state/preferences.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameTargetMs = 150.0;
constexpr double kPeakTargetMiB = 60.0;
constexpr int kFullLevel = 907;  // twelve boughs, the fullest board shipped

// The loading bar's own time: 81 slow steps to the ad check, 20 fast ones after.
constexpr double kDesignedLoadingMs =
    1000.0 * (81 * services::Loading::kSlowWait + 20 * services::Loading::kFastWait);

double NowMicros() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
            .count());
}

// CPU time of every thread of the process so far, in ms (schedstat: ns).
double CpuMs(pid_t pid) {
    double ns = 0;
    std::error_code ec;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        double onCpu = 0;
        if (in >> onCpu) ns += onCpu;
    }
    return ns / 1e6;
}

// VmHWM of the process, in MiB; 0 when it is gone.
double PeakMiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

struct Launch {
    std::optional<double> firstFrameMs;  // process start to the first "Loading" frame
    std::optional<double> gamePlayMs;    // to the first "GamePlay" frame
    double firstFrameCpuMs = 0;
    double gamePlayCpuMs = 0;
    double peakMiB = 0;
};

// One launch; reads the trace lines until "GamePlay" has been drawn (the
// first frame only, for the floor), then holds the game open for holdSeconds
// and reads its peak memory.
Launch Run(const std::string& game, const std::filesystem::path& data, double holdSeconds,
           bool toGamePlay = true) {
    Launch launch;
    int out[2];
    if (pipe(out) != 0) return launch;
    const double start = NowMicros();
    const pid_t pid = fork();
    if (pid < 0) return launch;
    if (pid == 0) {
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("PLUMORA_STARTUP_TRACE", "1", 1);
        execl(game.c_str(), game.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string pending;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!launch.gamePlayMs && (toGamePlay || !launch.firstFrameMs) && Clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const std::size_t at = line.find("monotonic_us=");
            if (line.rfind("startup-trace: frame", 0) != 0 || at == std::string::npos) continue;
            const double ms = (std::stod(line.substr(at + 13)) - start) / 1000.0;
            if (line.find("scene=Loading ") != std::string::npos && !launch.firstFrameMs) {
                launch.firstFrameMs = ms;
                launch.firstFrameCpuMs = CpuMs(pid);
            } else if (line.find("scene=GamePlay ") != std::string::npos) {
                launch.gamePlayMs = ms;
                launch.gamePlayCpuMs = CpuMs(pid);
            }
        }
    }
    // The pipe is drained from here on, so the game never blocks on its log.
    std::thread drain([fd = out[0]] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds));
    launch.peakMiB = PeakMiB(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    drain.join();
    close(out[0]);
    return launch;
}

struct Figures {
    double min = 0, median = 0, max = 0;
};

Figures Of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

void Print(const char* name, const std::vector<double>& values, const char* unit,
           double target = 0) {
    const Figures f = Of(values);
    std::printf("  %-44s min %8.1f  median %8.1f  max %8.1f %s", name, f.min, f.median, f.max,
                unit);
    if (target > 0) {
        std::printf("  (target <= %.0f) %s", target, f.median <= target ? "ok" : "OVER");
    }
    std::printf("\n");
}

// The bare SDL program beside this benchmark (start_floor.cpp).
std::filesystem::path FloorProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path floor = self.parent_path() / "plumora_start_floor";
    return !ec && std::filesystem::exists(floor, ec) ? floor : std::filesystem::path();
}

std::filesystem::path MakeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "plumora-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

}  // namespace

int MeasureStartup(const std::string& game, int runs, double holdSeconds) {
    const std::filesystem::path first = MakeFolder();
    const std::filesystem::path kept = MakeFolder();
    if (first.empty() || kept.empty()) return 1;
    std::vector<double> firstFrame, gamePlay, beyondDesign, firstCpu, gamePlayCpu, peak;
    std::vector<double> floorFrame, floorCpu, coldFrame, coldGamePlay;
    const std::filesystem::path floor = FloorProgram();
    Run(game, kept, 0.2);  // the folder's own first launch is not the usual start
    std::error_code ec;
    for (int i = 0; i < runs; ++i) {
        // A new player's first launch ever: a fresh data folder each time,
        // interleaved with the usual starts so both see the same machine.
        const Launch cold = Run(game, first, 0.2);
        std::filesystem::remove_all(first, ec);
        std::filesystem::create_directory(first, ec);
        if (cold.firstFrameMs && cold.gamePlayMs) {
            coldFrame.push_back(*cold.firstFrameMs);
            coldGamePlay.push_back(*cold.gamePlayMs);
        }
        // Side by side with the game's launches, so both see the same machine.
        if (!floor.empty()) {
            const Launch f = Run(floor.string(), kept, 0.0, false);
            if (f.firstFrameMs) {
                floorFrame.push_back(*f.firstFrameMs);
                floorCpu.push_back(f.firstFrameCpuMs);
            }
        }
        const Launch l = Run(game, kept, 0.2);
        if (!l.firstFrameMs || !l.gamePlayMs) continue;
        firstFrame.push_back(*l.firstFrameMs);
        gamePlay.push_back(*l.gamePlayMs);
        beyondDesign.push_back(*l.gamePlayMs - *l.firstFrameMs - kDesignedLoadingMs);
        firstCpu.push_back(l.firstFrameCpuMs);
        gamePlayCpu.push_back(l.gamePlayCpuMs);
        peak.push_back(l.peakMiB);
    }
    std::filesystem::remove_all(first, ec);
    if (firstFrame.empty()) {
        std::printf("start-up: the game did not start (is DISPLAY set? run under xvfb-run)\n");
        std::filesystem::remove_all(kept, ec);
        return 1;
    }
    std::printf("window game start-up, %zu launches (the loading bar's designed time %.0f ms)\n",
                firstFrame.size(), kDesignedLoadingMs);
    Print("start -> first drawn frame (Loading)", firstFrame, "ms", kFirstFrameTargetMs);
    Print("  CPU used by then", firstCpu, "ms");
    if (!floorFrame.empty()) {
        // The same window, renderer and full-window picture presented by bare SDL.
        Print("  floor: bare SDL, same window and frame", floorFrame, "ms");
        Print("    CPU used by then", floorCpu, "ms");
        std::printf("  ratio of the medians, game / floor: %.2f\n",
                    Of(firstFrame).median / Of(floorFrame).median);
    } else {
        std::printf("  floor: plumora_start_floor not found beside this benchmark\n");
    }
    Print("start -> first GamePlay frame", gamePlay, "ms");
    Print("  of which beyond the designed loading time", beyondDesign, "ms");
    Print("  CPU used by then", gamePlayCpu, "ms");
    Print("peak RSS at the first GamePlay frame", peak, "MiB");
    // Nothing remembered yet: no renderer answer, no kept first-frame pictures.
    Print("first launch ever (fresh data folder) -> first frame", coldFrame, "ms",
          kFirstFrameTargetMs);
    if (!floorFrame.empty() && !coldFrame.empty()) {
        std::printf("  ratio of the medians, first launch / floor: %.2f\n",
                    Of(coldFrame).median / Of(floorFrame).median);
    }
    Print("  first launch ever -> first GamePlay frame", coldGamePlay, "ms");

    // Level 907 in play for a while: the peak memory of a real game.
    {
        platform::SqlitePreferenceStoreOptions options;
        options.dataFolder = kept;
        platform::SqlitePreferenceStore store(options);
        state::Write(store, state::Keys::currentLevel, kFullLevel);
        store.Flush();
    }
    const Launch held = Run(game, kept, holdSeconds);
    std::filesystem::remove_all(kept, ec);
    std::printf("  peak RSS, level %d in play for %.0f s: %.1f MiB (target <= %.0f) %s\n",
                kFullLevel, holdSeconds, held.peakMiB, kPeakTargetMiB,
                held.peakMiB > 0 && held.peakMiB <= kPeakTargetMiB ? "ok" : "OVER");
    return 0;
}

}  // namespace bench
