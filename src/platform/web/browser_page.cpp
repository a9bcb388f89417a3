#include "platform/web/browser_page.h"

#include <emscripten.h>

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

void CallFrame(void*) {
    if (Frame()) Frame()();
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
    static bool marked = false;
    if (marked) return;
    marked = true;
    plumora_mark_first_frame();
}

}  // namespace platform::web

// Called by the page's window.plumoraDump(); the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plumora_dump() {
    static std::string text;
    const auto& dump = platform::web::Dump();
    text = dump ? dump() : std::string("null");
    return text.c_str();
}
