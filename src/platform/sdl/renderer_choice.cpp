#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/text_file.h"

namespace platform {
namespace {

constexpr const char* kFileName = "renderer.txt";
// Kept apart from 0 and 1, which ordinary exits use; ProbeRendererInChild takes any code but these
// two as no answer.
constexpr int kGpuExit = 10;
constexpr int kSoftwareExit = 11;
// A child that has not answered by then is stuck somewhere in a driver.
constexpr auto kProbeTimeout = std::chrono::seconds(5);

// An unset variable and an empty one read the same.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

const char* Name(RendererKind kind) {
    return kind == RendererKind::Gpu ? "gpu" : "software";
}

// The file's lines; empty when it is missing or unusable. Anything but a
// short regular file there (a FIFO, a link to a device) is moved aside with a
// warning, and the question is asked again.
std::string ReadAnswers(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    std::string text;
    std::string error;
    engine::FileFault fault = engine::FileFault::None;
    if (engine::ReadDataFile(file, text, error, engine::kSmallFileLimit, &fault)) return text;
    if (fault != engine::FileFault::Missing) engine::Log::Warning("renderer: ignoring " + error);
    return {};
}

// The child's whole life: one hidden window, one accelerated renderer.
[[noreturn]] void AnswerInChild() {
    // Stands unless the renderer below passes every check.
    int answer = kSoftwareExit;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info{};
        if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE) == 0 && std::strcmp(info.name, "software") != 0 &&
            !IsCpuOpenGl(renderer)) {
            answer = kGpuExit;
        }
        if (window == nullptr) answer = 1;  // no display here: cannot tell
    }
    // No cleanup: the process ends, and exit handlers belong to the parent.
    _exit(answer);
}

}  // namespace

// Works on the renderer's current OpenGL context; without a name to look at the answer is false.
bool IsCpuOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Six letters are compared, so "opengles2" passes as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL, so the program need not link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto* name =
        getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    return name != nullptr &&
           (std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
            std::strstr(name, "Software Rasterizer") != nullptr);
}

std::string DisplayKey() {
    return "video=" + Env("SDL_VIDEODRIVER") + " display=" + Env("DISPLAY") +
           " wayland=" + Env("WAYLAND_DISPLAY");
}

std::optional<RendererKind> RememberedRenderer(const std::filesystem::path& dataFolder,
                                               const std::string& displayKey) {
    std::istringstream in(ReadAnswers(dataFolder));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string::npos || line.substr(0, tab) != displayKey) continue;
        const std::string value = line.substr(tab + 1);
        if (value == "gpu") return RendererKind::Gpu;
        if (value == "software") return RendererKind::Software;
    }
    return std::nullopt;
}

bool RememberRenderer(const std::filesystem::path& dataFolder, const std::string& displayKey,
                      RendererKind kind) {
    if (dataFolder.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    std::vector<std::string> kept;
    {
        std::istringstream in(ReadAnswers(dataFolder));
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(displayKey + "\t", 0) != 0 && !line.empty()) kept.push_back(line);
        }
    }
    kept.push_back(displayKey + "\t" + Name(kind));
    // Written aside and renamed, so a crash never leaves half a file.
    const std::filesystem::path file = dataFolder / kFileName;
    const std::filesystem::path aside = dataFolder / (std::string(kFileName) + ".new");
    std::filesystem::remove(aside, ec);  // replaced, never opened: it may be a FIFO
    {
        std::ofstream out(aside, std::ios::trunc);
        for (const std::string& line : kept) out << line << '\n';
        if (!out.flush()) return false;
    }
    std::filesystem::rename(aside, file, ec);
    return !ec;
}

RendererQuestion::RendererQuestion() {
    // A socket pair rather than a pipe: sending to a child already gone then
    // raises no SIGPIPE.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    child = fork();
    if (child == 0) {
        // Waits for the word: Ask() writes it, and an end of file (the game
        // gone, or not asking after all) ends the child without a question.
        close(ends[1]);
        char word = 0;
        ssize_t n = 0;
        while ((n = read(ends[0], &word, 1)) < 0 && errno == EINTR) {
        }
        if (n != 1) _exit(0);
        AnswerInChild();
    }
    close(ends[0]);
    if (child < 0) {
        close(ends[1]);
        return;
    }
    go = ends[1];
}

RendererQuestion::~RendererQuestion() {
    if (go >= 0) close(go);
    if (child > 0) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
}

void RendererQuestion::Ask() {
    if (go < 0) return;
    // A child that is already gone is just not asked.
    (void)send(go, "g", 1, MSG_NOSIGNAL);
    close(go);
    go = -1;
    deadline = std::chrono::steady_clock::now() + kProbeTimeout;
}

std::optional<RendererKind> RendererQuestion::Poll() {
    if (child <= 0 || !deadline) return std::nullopt;
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == 0) {
        if (std::chrono::steady_clock::now() < *deadline) return std::nullopt;
        kill(child, SIGKILL);  // stuck somewhere in a driver
        waitpid(child, &status, 0);
        child = -1;
        return std::nullopt;
    }
    child = -1;
    if (done < 0 || !WIFEXITED(status)) return std::nullopt;
    if (WEXITSTATUS(status) == kGpuExit) return RendererKind::Gpu;
    if (WEXITSTATUS(status) == kSoftwareExit) return RendererKind::Software;
    return std::nullopt;
}

std::optional<RendererKind> ProbeRendererInChild() {
    RendererQuestion question;
    question.Ask();
    while (!question.finished()) {
        if (auto answer = question.Poll()) return answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

bool RendererChoice::RememberAnswer() {
    if (!question) return true;
    const std::optional<RendererKind> answer = question->Poll();
    if (!question->finished()) return false;
    question.reset();
    if (!answer) return true;
    engine::Log::Info(std::string("renderer: this display draws best with the ") +
                      (*answer == RendererKind::Gpu ? "GPU" : "software renderer") +
                      " (remembered in " + (dataFolder / kFileName).string() +
                      (*answer == kind ? ")" : "; used from the next start)"));
    RememberRenderer(dataFolder, displayKey, *answer);
    return true;
}

RendererChoice ChooseRenderer(const std::filesystem::path& dataFolder) {
    RendererChoice choice;
    if (!Env("SDL_RENDER_DRIVER").empty()) return choice;
    choice.dataFolder = dataFolder;
    choice.displayKey = DisplayKey();
    choice.kind = RememberedRenderer(dataFolder, choice.displayKey);
    if (choice.kind) return choice;
    choice.kind = RendererKind::Software;
    choice.question = std::make_unique<RendererQuestion>();
    return choice;
}

}  // namespace platform
