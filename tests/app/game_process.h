#pragma once
// Runs the game binary as a child process with its standard streams in files,
// so a test sees exactly what a caller at a shell would.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "headless_fixture.h"

#ifndef PLUMORA_EXE
#define PLUMORA_EXE ""
#endif

namespace app::testing {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts the game (`exe` empty: this build's binary) with its standard
// streams in these files; the child's process id, or -1.
inline pid_t SpawnGame(std::vector<std::string> args, const std::filesystem::path& in,
                       const std::filesystem::path& out, const std::filesystem::path& err,
                       std::string exe = PLUMORA_EXE) {
    if (exe.empty()) exe = PLUMORA_EXE;
    if (exe.empty()) {
        ADD_FAILURE() << "the game binary is not part of this build";
        return -1;
    }
    args.insert(args.begin(), exe);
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
    return pid;
}

// Lets the game ask its renderer question (which reads renderer.txt) while
// alive; the test environment otherwise pins the software renderer.
class RendererAsked {
public:
    RendererAsked() {
        if (const char* value = std::getenv("SDL_RENDER_DRIVER")) saved = value;
        unsetenv("SDL_RENDER_DRIVER");
    }
    ~RendererAsked() {
        if (!saved.empty()) setenv("SDL_RENDER_DRIVER", saved.c_str(), 1);
    }
    RendererAsked(const RendererAsked&) = delete;
    RendererAsked& operator=(const RendererAsked&) = delete;

private:
    std::string saved;
};

// Runs the game to its end and collects what it printed.
inline RunResult RunGame(const ScratchFolder& folder, std::vector<std::string> args,
                         const std::string& input = "", std::string exe = PLUMORA_EXE) {
    const std::filesystem::path in = folder.Write("stdin.txt", input);
    const std::filesystem::path out = folder.path() / "stdout.txt";
    const std::filesystem::path err = folder.path() / "stderr.txt";
    const pid_t pid = SpawnGame(std::move(args), in, out, err, std::move(exe));
    RunResult r;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.status = WEXITSTATUS(status);
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

}  // namespace app::testing
