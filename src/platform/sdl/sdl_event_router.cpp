/*
 * Turns SDL events into pointer input and pauses for the world, and tells the caller through
 * EventOutcome whether to quit, redraw or re-read the size. Mouse and touch share one pointer: the
 * first accepted press holds it until its own release, so mouseHeld and finger are never both set.
 * Three separate flags record why the game is away, and UpdatePause passes on only changes of
 * their combined state.
 */
#include "platform/sdl/sdl_event_router.h"

namespace platform {

EventOutcome SdlEventRouter::Handle(const SDL_Event& e, const Letterbox& letterbox) {
    EventOutcome out;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Both the "will" and the "did" event set the flag; the second changes nothing in
            // UpdatePause.
            systemBackground = true;
            UpdatePause();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            systemBackground = false;
            UpdatePause();
            out.redraw = true;
            break;
        case SDL_WINDOWEVENT:
            out = HandleWindow(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            // A redraw is asked for even if HandleMouse drops the event.
            HandleMouse(e, letterbox);
            out.redraw = true;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(e.tfinger, letterbox);
            out.redraw = true;
            break;
        default:
            break;
    }
    return out;
}

EventOutcome SdlEventRouter::HandleWindow(const SDL_WindowEvent& w) {
    EventOutcome out;
    switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            out.resized = true;
            out.redraw = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Separate from hidden: a window both minimized and hidden stays paused after SHOWN
            // alone, until it is also restored or maximized.
            minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized = false;
            out.redraw = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden = false;
            out.redraw = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            out.redraw = true;
            break;
        default:
            break;
    }
    UpdatePause();
    return out;
}

void SdlEventRouter::HandleMouse(const SDL_Event& e, const Letterbox& letterbox) {
    if (e.type == SDL_MOUSEMOTION) {
        // Moves without an accepted press are dropped, so the game sees drags but no hovering.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld) return;
        world.input().PushPointerMove(letterbox.WindowToGameClamped(
            {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        return;
    }
    const SDL_MouseButtonEvent& b = e.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
    const engine::Vector2 at{static_cast<float>(b.x), static_cast<float>(b.y)};
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press on a bar touches nothing of the game, and its release is ignored too.
        if (mouseHeld || finger) return;
        const auto game = letterbox.WindowToGame(at);
        if (!game) return;
        // Set only once the press is accepted, so each PushPointerUp from the mouse follows its
        // own PushPointerDown.
        mouseHeld = true;
        world.input().PushPointerDown(*game);
    } else if (mouseHeld) {
        // The release is passed on wherever it happens, even over a bar, so the pointer does not
        // stay down.
        mouseHeld = false;
        world.input().PushPointerUp(letterbox.WindowToGameClamped(at));
    }
}

void SdlEventRouter::HandleFinger(const SDL_TouchFingerEvent& f, const Letterbox& letterbox) {
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    const engine::Vector2 at = letterbox.TouchToWindow({f.x, f.y});
    if (f.type == SDL_FINGERDOWN) {
        if (finger || mouseHeld) return;  // later fingers are not the primary pointer
        const auto game = letterbox.WindowToGame(at);
        if (!game) return;
        finger = f.fingerId;
        world.input().PushPointerDown(*game);
        return;
    }
    // With finger 5 holding the pointer, finger 7 may land, move and lift unnoticed; only 5 moves
    // or releases it.
    if (!finger || *finger != f.fingerId) return;
    if (f.type == SDL_FINGERMOTION) {
        world.input().PushPointerMove(letterbox.WindowToGameClamped(at));
    } else {
        // Only a finger lifting gets here, as Handle passes on no other types.
        finger.reset();
        world.input().PushPointerUp(letterbox.WindowToGameClamped(at));
    }
}

void SdlEventRouter::UpdatePause() {
    const bool now = inBackground();
    // Called after every window event, so without this test the world and audio would be set again
    // each time.
    if (now == paused) return;
    paused = now;
    world.SetPaused(now);
    // The game switches the global audio pause on when it is sent away (its
    // ad controller does); a desktop has no system that lifts it on return.
    // Setting it here too keeps a game without that controller quiet while away.
    world.audio().SetPaused(now);
}

}  // namespace platform
