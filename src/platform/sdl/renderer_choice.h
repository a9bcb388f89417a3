#pragma once
// Whether the window should draw with SDL's software renderer, decided without
// loading an OpenGL driver into the game. Creating an OpenGL renderer where
// only a CPU driver exists (Mesa's llvmpipe under Xvfb or in a virtual
// machine) costs about 100 ms and leaves about 50 MB of driver resident after
// the renderer is dropped. So the question is asked once per display in a
// short child process, and the answer is kept in the data folder; on a
// machine with a real GPU the answer is "GPU" and the GPU renderer is used.
//
// Call before SDL's video is initialised (the child must not share the
// parent's display connection).

#include <SDL.h>

#include <filesystem>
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

// Asks a child process whether an OpenGL renderer here runs on a GPU.
// Nothing when it could not tell (no child, no window there, no answer in
// time): the caller then decides in the process itself.
std::optional<RendererKind> ProbeRendererInChild();

// The remembered answer, else a probe remembered for next time. An explicit
// SDL_RENDER_DRIVER is the player's choice: then nothing is decided here.
std::optional<RendererKind> ChooseRenderer(const std::filesystem::path& dataFolder);

}  // namespace platform
