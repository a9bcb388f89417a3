/*
 * Feeds hand-built SDL events to the router and checks what the engine's world then shows. Pointer
 * tests send events first and tick the world before reading its input, while pause tests read the
 * world straight after the event, with no tick between. The helpers share the fixture's world,
 * router and letterbox, and each test gets a fresh set, so no held button or pause reason carries
 * over.
 */
#include "platform/sdl/sdl_event_router.h"

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/game_object.h"

namespace {

using engine::Vector2;

// Remembers the pause calls the engine makes to components.
class PauseProbe : public engine::Component {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

class EventRouterTest : public testing::Test {
protected:
    EventRouterTest() : router(world) {
        probe = world.CreateObject("probe")->AddComponent<PauseProbe>();
        world.Tick(16'667);
    }

public:  // the table of leave/return cases below calls these
    // Drops the outcome that Handle returns; tests that need the quit or resize answer call the
    // router themselves.
    void Send(const SDL_Event& e) { router.Handle(e, box); }

    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        // SDL_Event is a union, so the member filled in must be the one that belongs to the event
        // type.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
        }
        Send(e);
    }

    // Takes x and y as fractions of the window, as SDL reports touches, not as points like Mouse.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }

    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Send(e);
    }

    void App(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Send(e);
    }

protected:
    engine::World world;
    // Declared after the world because it is built from it: members are constructed in this order
    // and destroyed in reverse.
    platform::SdlEventRouter router;
    PauseProbe* probe = nullptr;
    // A wide window: bars of 230 points left and right of a 540x1080 game.
    platform::Letterbox box{{540, 1080}, {1000, 1080}, {1000, 1080}};
};

TEST_F(EventRouterTest, MouseClickArrivesInGamePixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 300);
    world.Tick(16'667);
    EXPECT_TRUE(world.input().pointerDown());
    // The left bar is 230 wide, so x is 500 - 230 = 270; there is no bar above, so y stays 300.
    EXPECT_EQ(world.input().pointerDownPosition(), (Vector2{270.0f, 300.0f}));
    Mouse(SDL_MOUSEMOTION, 900, 320);  // dragged onto the bar: held at the edge
    Mouse(SDL_MOUSEBUTTONUP, 900, 320);
    world.Tick(16'667);
    EXPECT_TRUE(world.input().pointerUp());
    // 900 - 230 = 670 lies past the game's 540 columns, so x is held at the last one, 539.
    EXPECT_EQ(world.input().pointerPosition(), (Vector2{539.0f, 320.0f}));
}

TEST_F(EventRouterTest, PressOnABarTouchesNothingAndItsReleaseIsIgnored) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 300);
    // The release lands inside the game, yet it must not count, because the press at x = 100 was
    // on the bar and never took the pointer.
    Mouse(SDL_MOUSEBUTTONUP, 500, 300);
    world.Tick(16'667);
    EXPECT_FALSE(world.input().pointerDown());
    EXPECT_FALSE(world.input().pointerUp());
    EXPECT_FALSE(world.input().hadEvents());
}

TEST_F(EventRouterTest, TouchDrivesThePointerOnceAndOnlyTheFirstFinger) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 540, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
    Finger(SDL_FINGERDOWN, 8, 0.3f, 0.3f);                    // a second finger
    world.Tick(16'667);
    EXPECT_TRUE(world.input().pointerDown());
    // Half of the 1000x1080 window is (500, 540), which becomes (270, 540) once the left bar is
    // taken off.
    EXPECT_EQ(world.input().pointerDownPosition(), (Vector2{270.0f, 540.0f}));

    Finger(SDL_FINGERUP, 8, 0.3f, 0.3f);  // not the pointer: still held
    world.Tick(16'667);
    EXPECT_TRUE(world.input().pointerHeld());
    Finger(SDL_FINGERUP, 7, 0.5f, 0.6f);
    world.Tick(16'667);
    EXPECT_TRUE(world.input().pointerUp());
    EXPECT_FALSE(world.input().pointerHeld());
}

TEST_F(EventRouterTest, EveryWayOfLeavingPausesAndComingBackLiftsBothPauses) {
    struct Case {
        const char* name;
        std::function<void(EventRouterTest&)> leave;
        std::function<void(EventRouterTest&)> back;
    };
    // The two background rows cross the will and did events, so either event of a pair must be
    // enough by itself to pause or to resume.
    const std::vector<Case> cases = {
        {"minimised", [](auto& t) { t.Window(SDL_WINDOWEVENT_MINIMIZED); },
         [](auto& t) { t.Window(SDL_WINDOWEVENT_RESTORED); }},
        {"hidden", [](auto& t) { t.Window(SDL_WINDOWEVENT_HIDDEN); },
         [](auto& t) { t.Window(SDL_WINDOWEVENT_SHOWN); }},
        {"will enter background", [](auto& t) { t.App(SDL_APP_WILLENTERBACKGROUND); },
         [](auto& t) { t.App(SDL_APP_DIDENTERFOREGROUND); }},
        {"did enter background", [](auto& t) { t.App(SDL_APP_DIDENTERBACKGROUND); },
         [](auto& t) { t.App(SDL_APP_WILLENTERFOREGROUND); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The probe outlives each case, so calls left from the one before would spoil the exact
        // comparison below.
        probe->calls.clear();
        c.leave(*this);
        EXPECT_TRUE(world.paused());
        EXPECT_TRUE(world.audio().paused());
        EXPECT_TRUE(router.inBackground());
        c.back(*this);
        EXPECT_FALSE(world.paused());
        EXPECT_FALSE(world.audio().paused());
        // World and audio are both paused, but the component must hear of it once each way.
        EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    }
}

TEST_F(EventRouterTest, TheAppStaysPausedUntilEveryReasonIsGone) {
    Window(SDL_WINDOWEVENT_MINIMIZED);
    App(SDL_APP_DIDENTERBACKGROUND);
    // Restoring the window clears only the minimised reason; the app is still in the background.
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(world.paused());
    App(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_FALSE(world.paused());
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
}

TEST_F(EventRouterTest, ClosingQuitsAndResizingAsksForANewSize) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_TRUE(router.Handle(close, box).quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(router.Handle(quit, box).quit);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    const platform::EventOutcome out = router.Handle(resize, box);
    EXPECT_TRUE(out.resized);
    EXPECT_FALSE(out.quit);
}

}  // namespace
