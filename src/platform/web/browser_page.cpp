#include "platform/web/browser_page.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <utility>

namespace platform::web {
namespace {

std::function<void()>& Frame() {
    static std::function<void()> frame;
    return frame;
}

std::function<std::string()>& Dump() {
    static std::function<std::string()> dump;
    return dump;
}

// How long the game's own work took in each of the last drawn frames, in ms
// (events, the world's tick, drawing and presenting), for the benchmarks.
// Animation frames in which the game had nothing to draw do not count.
constexpr std::size_t kKeptFrames = 600;
std::array<double, kKeptFrames> frameMs{};
std::size_t framesRun = 0;
bool drewThisCall = false;

void CallFrame(void*) {
    if (!Frame()) return;
    const double start = emscripten_get_now();
    drewThisCall = false;
    Frame()();
    if (!drewThisCall) return;
    frameMs[framesRun % kKeptFrames] = emscripten_get_now() - start;
    ++framesRun;
}

// clang-format off
EM_JS(int, plumora_vibrate, (int ms), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return 0;
    try { return navigator.vibrate(ms) ? 1 : 0; } catch (e) { return 0; }
});

EM_JS(void, plumora_mark_first_frame, (), {
    if (typeof window === "undefined") return;
    window.plumoraFirstFrameMs = performance.now();
    if (performance.mark) performance.mark("plumora-first-frame");
});
EM_JS(double, plumora_canvas_edge, (int top), {
    var canvas = Module["canvas"];
    if (!canvas || !canvas.getBoundingClientRect) return 0;
    var box = canvas.getBoundingClientRect();
    return top ? box.top : box.left;
});
// clang-format on

}  // namespace

void RunEveryDisplayFrame(std::function<void()> frame) {
    Frame() = std::move(frame);
    // 0 fps: the browser's requestAnimationFrame paces the calls.
    emscripten_set_main_loop_arg(CallFrame, nullptr, 0, 1);
}

bool Vibrate(int milliseconds) {
    return milliseconds > 0 && plumora_vibrate(milliseconds) != 0;
}

void PublishDump(std::function<std::string()> dump) {
    Dump() = std::move(dump);
}

engine::Vector2 CanvasTopLeft() {
    return {static_cast<float>(plumora_canvas_edge(0)), static_cast<float>(plumora_canvas_edge(1))};
}

void NoteFrameDrawn() {
    drewThisCall = true;
    static bool marked = false;
    if (marked) return;
    marked = true;
    plumora_mark_first_frame();
}

}  // namespace platform::web

// Called by the page's window.plumoraFrameTimes(): how many frames ran, and
// where the last ones' times are (oldest first once the ring is full).
extern "C" EMSCRIPTEN_KEEPALIVE double plumora_frames_run() {
    return static_cast<double>(platform::web::framesRun);
}
extern "C" EMSCRIPTEN_KEEPALIVE const double* plumora_frame_ms() {
    return platform::web::frameMs.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE int plumora_frame_ms_kept() {
    return static_cast<int>(platform::web::kKeptFrames);
}

// Called by the page's window.plumoraDump(); the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plumora_dump() {
    static std::string text;
    const auto& dump = platform::web::Dump();
    text = dump ? dump() : std::string("null");
    return text.c_str();
}
