#pragma once
// SDL events to the engine: mouse and touch drive the primary pointer (the
// first finger down is the pointer until it lifts; mouse events SDL makes up
// from touches are dropped so a tap counts once), positions mapped through
// the letterbox. A minimised or hidden window, or the system sending the app
// to the background, is the engine's app pause; coming back lifts it, and
// lifts the global audio pause with it, which the game sets on the way out
// and leaves to the platform to clear.

#include <SDL.h>

#include <optional>

#include "engine/world.h"
#include "platform/sdl/letterbox.h"

namespace platform {

struct EventOutcome {
    bool quit = false;
    bool redraw = false;   // something the player sees or did
    bool resized = false;  // re-read the window size, then redraw
};

class SdlEventRouter {
public:
    explicit SdlEventRouter(engine::World& world) : world(world) {}

    EventOutcome Handle(const SDL_Event& event, const Letterbox& letterbox);
    bool inBackground() const { return minimized || hidden || systemBackground; }

private:
    EventOutcome HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event, const Letterbox& letterbox);
    void HandleFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);
    void UpdatePause();

    engine::World& world;
    std::optional<SDL_FingerID> finger;
    bool mouseHeld = false;
    bool minimized = false;
    bool hidden = false;
    bool systemBackground = false;
    bool paused = false;
};

}  // namespace platform
