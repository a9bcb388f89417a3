#pragma once
// What the game asks of the browser page it runs in (the web build only).
// The page's own script (web/site/plumora.js) mounts the saved data, syncs it
// after each write, and turns these hooks into window.plumoraDump() and the
// first-frame mark its tests and benchmarks read.

#include <functional>
#include <string>

#include "engine/math_types.h"

namespace platform::web {

// Calls `frame` on the page's animation clock (once per display frame) from
// now on. It does not return: the browser owns the loop, and the stack it was
// called from is gone, so what the frames use must live on the heap.
void RunEveryDisplayFrame(std::function<void()> frame);

// A pulse through navigator.vibrate; false where the browser has none (or refuses).
bool Vibrate(int milliseconds);

// What window.plumoraDump() returns: the game's state as the headless dump's JSON.
void PublishDump(std::function<std::string()> dump);

// Where the game's canvas sits on the page, in CSS pixels (its top-left corner).
engine::Vector2 CanvasTopLeft();

// Called after each drawn frame: the first is marked for the page
// (window.plumoraFirstFrameMs, and a performance mark "plumora-first-frame"),
// and each one's time is kept for window.plumoraFrameTimes().
void NoteFrameDrawn();

}  // namespace platform::web
