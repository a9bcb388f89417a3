#pragma once
// Whether the window should draw with SDL's software renderer, decided without
// loading an OpenGL driver into the game. Creating an OpenGL renderer where
// only a CPU driver exists (Mesa's llvmpipe under Xvfb or in a virtual
// machine) costs about 100 ms and leaves about 50 MB of driver resident after
// the renderer is dropped. So the question is asked once per display in a
// short child process, and the answer is kept in the data folder; on a
// machine with a real GPU the answer is "GPU" and the GPU renderer is used.
//
// A display not asked yet must not make a new player's first start slower
// than the later ones: that run draws with SDL's software renderer, which
// every display has, and the child asks only after the first frame; its
// answer counts from the next start.
//
// Call ChooseRenderer before SDL's video is initialised and before any other
// thread starts: the child is forked then (it must not share the parent's
// display connection, and a fork is safe only from a single thread).

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class RendererKind { Gpu, Software };

// Whether the renderer is OpenGL drawn by the CPU (Mesa's llvmpipe or
// softpipe, or its old swrast), which costs several times SDL's own software
// renderer.
bool IsCpuOpenGl(SDL_Renderer* renderer);

// What decides the answer: the video driver asked for and the display it
// connects to. Two displays of one machine may differ (Xvfb and a desktop).
std::string DisplayKey();

// The remembered answer for this display, or nothing.
std::optional<RendererKind> RememberedRenderer(const std::filesystem::path& dataFolder,
                                               const std::string& displayKey);
// Keeps the answer for this display (other displays' answers stay); false
// when the folder cannot be written (the question is asked again next time).
bool RememberRenderer(const std::filesystem::path& dataFolder, const std::string& displayKey,
                      RendererKind kind);

// The question in a child process forked at once, which waits until Ask()
// and then asks whether an OpenGL renderer here runs on a GPU. Destroying it
// ends a child that has not answered.
class RendererQuestion {
public:
    RendererQuestion();
    ~RendererQuestion();
    RendererQuestion(const RendererQuestion&) = delete;
    RendererQuestion& operator=(const RendererQuestion&) = delete;

    // Lets the child ask (once; later calls do nothing).
    void Ask();
    // The answer once the child has given it; nothing while it works, and
    // nothing for good once finished() without one (no child, no window
    // there, no answer in time).
    std::optional<RendererKind> Poll();
    bool finished() const { return child <= 0; }

private:
    int child = -1;
    int go = -1;  // the socket end the child waits on
    std::optional<std::chrono::steady_clock::time_point> deadline;
};

// Asks at once and waits for the answer.
std::optional<RendererKind> ProbeRendererInChild();

struct RendererChoice {
    // Nothing: SDL decides (an explicit SDL_RENDER_DRIVER is the player's choice).
    std::optional<RendererKind> kind;
    // The question for a display not asked yet, to Ask() after the first
    // frame and remember with RememberAnswer; empty when the answer was known.
    std::unique_ptr<RendererQuestion> question;
    std::filesystem::path dataFolder;
    std::string displayKey;

    // Collects the question's answer, if there is one by now, and keeps it
    // for the next start; true once nothing is left to ask.
    bool RememberAnswer();
};

// The remembered answer; else the software renderer for this run, with the
// question to ask after its first frame.
RendererChoice ChooseRenderer(const std::filesystem::path& dataFolder);

}  // namespace platform
