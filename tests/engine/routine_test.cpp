// Routine timing, phase order, and what stops a routine.

#include <gtest/gtest.h>

#include "engine/renderer.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// --- timing table -------------------------------------------------------------

struct TimingCase {
    const char* name;
    WaitKind kind;
    // Ignored by NextFrame and EndOfFrame, whose cases pass zero.
    float seconds;
    float timeScale;
    std::int64_t framesLater;  // after the frame the wait began in
};

// Makes one wait of the given kind and stores the number of the frame it resumed in. A kind not
// named in the chain ends up as an end-of-frame wait.
Routine WaitOnce(WaitKind kind, float seconds, const World* world, std::int64_t* resumedAt) {
    if (kind == WaitKind::NextFrame) {
        co_await Wait::NextFrame();
    } else if (kind == WaitKind::ScaledTime) {
        co_await Wait::Seconds(seconds);
    } else if (kind == WaitKind::Realtime) {
        co_await Wait::Realtime(seconds);
    } else {
        co_await Wait::EndOfFrame();
    }
    *resumedAt = world->time().frameCount();
}

class WaitStarter : public Component {
public:
    explicit WaitStarter(TimingCase c) : timing(c) {}
    // Frame counts are not negative, so -1 means that it has not happened yet.
    std::int64_t startedAt = -1;
    std::int64_t resumedAt = -1;

protected:
    void Start() override {
        // Set before the routine starts, so the whole wait runs at the case's scale.
        world().time().SetTimeScale(timing.timeScale);
        startedAt = world().time().frameCount();
        // The routine keeps a pointer into this component. That holds because a routine is stopped
        // when its component is destroyed.
        StartCoroutine(WaitOnce(timing.kind, timing.seconds, &world(), &resumedAt));
    }

private:
    TimingCase timing;
};

class RoutineTiming : public WorldTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTiming, ResumesOnTheExpectedFrame) {
    const TimingCase& c = GetParam();
    auto* starter = world.CreateObject("starter")->AddComponent<WaitStarter>(c);
    // Start runs in frame 1, so framesLater + 1 frames are enough. The two spare ones let a late
    // resume show up as a wrong number, not as -1.
    RunFrames(static_cast<int>(c.framesLater) + 3);
    ASSERT_EQ(starter->startedAt, 1);
    EXPECT_EQ(starter->resumedAt - starter->startedAt, c.framesLater);
}

// A frame adds 1/60 s times the scale, so 0.5 s takes 30 frames at full speed, 60 at half and 15
// at double. Zero seconds still costs one frame, while an end-of-frame wait resumes in the frame
// it began.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineTiming,
    ::testing::Values(
        TimingCase{"HalfSecondIsThirtyFrames", WaitKind::ScaledTime, 0.5f, 1.0f, 30},
        TimingCase{"HalfScaledSecondAtHalfSpeedIsOneRealSecond", WaitKind::ScaledTime, 0.5f, 0.5f,
                   60},
        TimingCase{"DoubleSpeedHalvesTheWait", WaitKind::ScaledTime, 0.5f, 2.0f, 15},
        TimingCase{"ZeroSecondsStillWaitsAFrame", WaitKind::ScaledTime, 0.0f, 1.0f, 1},
        TimingCase{"OneFrameOfSeconds", WaitKind::ScaledTime, 1.0f / 60.0f, 1.0f, 1},
        TimingCase{"TenthOfASecondIsSixFrames", WaitKind::ScaledTime, 0.1f, 1.0f, 6},
        TimingCase{"RealtimeIgnoresHalfSpeed", WaitKind::Realtime, 0.5f, 0.5f, 30},
        TimingCase{"RealtimeIgnoresAStoppedClock", WaitKind::Realtime, 0.5f, 0.0f, 30},
        TimingCase{"NextFrameIsOneFrame", WaitKind::NextFrame, 0.0f, 1.0f, 1},
        TimingCase{"EndOfFrameIsTheSameFrame", WaitKind::EndOfFrame, 0.0f, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, ScaledWaitNeverEndsWhileTimeIsStopped) {
    auto* starter = world.CreateObject("s")->AddComponent<WaitStarter>(
        TimingCase{"", WaitKind::ScaledTime, 0.1f, 0.0f, 0});
    RunFrames(200);
    EXPECT_EQ(starter->resumedAt, -1);
    world.time().SetTimeScale(1.0f);
    // The wait of 0.1 s needs six frames once time moves again, and the seventh is spare. None of
    // the stopped frames may count towards it.
    RunFrames(7);
    EXPECT_GT(starter->resumedAt, 200);
}

// --- phase order --------------------------------------------------------------

Routine PhaseRoutine(std::vector<std::string>* log, const World* world) {
    // StartCoroutine runs the routine up to its first wait before returning. This line is
    // therefore logged during Start, ahead of the first update.
    log->push_back("R begin");
    co_await Wait::EndOfFrame();
    log->push_back("R eof " + std::to_string(world->time().frameCount()));
    co_await Wait::NextFrame();
    log->push_back("R next " + std::to_string(world->time().frameCount()));
    // The routine resumed before drawing, so the end of this same frame is still to come and it is
    // logged twice in frame 2.
    co_await Wait::EndOfFrame();
    log->push_back("R eof " + std::to_string(world->time().frameCount()));
    co_await Wait::EndOfFrame();  // asked during the end of frame: the next one's
    log->push_back("R eof " + std::to_string(world->time().frameCount()));
}

class PhaseProbe : public Renderer {
public:
    explicit PhaseProbe(std::vector<std::string>* log) : log(log) {}
    void Draw(DrawContext&) override { log->push_back("draw " + Frame()); }

protected:
    void Start() override { StartCoroutine(PhaseRoutine(log, &world())); }
    void Update() override { log->push_back("update " + Frame()); }

private:
    std::string Frame() const { return std::to_string(world().time().frameCount()); }
    std::vector<std::string>* log;
};

TEST_F(WorldTest, PhasesRunUpdateRoutinesDrawEndOfFrame) {
    world.CreateObject("probe")->AddComponent<PhaseProbe>(&events);
    RunFrames(3);
    // Frame 2 shows the full order: update, routines resumed from a next-frame wait, draw, then
    // end-of-frame waits. Frame 3 has no resume before the draw because the last wait was for its
    // end.
    const std::vector<std::string> expected = {"R begin",  "update 1", "draw 1", "R eof 1",  //
                                               "update 2", "R next 2", "draw 2", "R eof 2",  //
                                               "update 3", "draw 3",   "R eof 3"};
    EXPECT_EQ(events, expected);
}

// --- nesting ------------------------------------------------------------------

Routine Inner(std::vector<std::string>* log, int n) {
    // With n = 0 the loop never suspends, so the caller gets control back without losing a frame.
    for (int i = 0; i < n; ++i) {
        log->push_back("inner " + std::to_string(i));
        co_await Wait::NextFrame();
    }
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer before");
    // The nested routine starts at once, in the caller's frame. The caller stays suspended until
    // it has returned.
    co_await Inner(log, 2);
    log->push_back("outer middle");
    co_await Inner(log, 0);  // ends at once: no frame is lost
    log->push_back("outer after");
}

class OuterStarter : public Component {
public:
    explicit OuterStarter(std::vector<std::string>* log) : log(log) {}
    Coroutine started;

protected:
    void Start() override { started = StartCoroutine(Outer(log)); }

private:
    std::vector<std::string>* log;
};

TEST_F(WorldTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto* starter = world.CreateObject("o")->AddComponent<OuterStarter>(&events);
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"outer before", "inner 0"}));
    RunFrames(1);
    EXPECT_EQ(events.back(), "inner 1");
    RunFrames(1);
    // The third frame ends the second inner wait, and the rest runs without another pause: the
    // inner loop exits, the caller goes on, and the empty inner call returns at once.
    EXPECT_EQ(events, (std::vector<std::string>{"outer before", "inner 0", "inner 1",
                                                "outer middle", "outer after"}));
    EXPECT_FALSE(world.routines().IsRunning(starter->started));
}

TEST_F(WorldTest, StoppingTheCallerEndsTheNestedRoutineToo) {
    auto* starter = world.CreateObject("o")->AddComponent<OuterStarter>(&events);
    RunFrames(1);
    // Only the outer routine's id is known here, and it is the inner one that is waiting. Stopping
    // the outer must take the inner along.
    starter->StopCoroutine(starter->started);
    RunFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"outer before", "inner 0"}));
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

// --- what stops a routine -----------------------------------------------------

// Counts frames until stopped; the guard's destructor tells us the frame went.
struct FrameGone {
    explicit FrameGone(bool* flag) : flag(flag) {}
    ~FrameGone() { *flag = true; }
    bool* flag;
};

Routine CountFrames(int* ticks, bool* frameGone) {
    // The guard lives in the coroutine's own frame. The loop never returns, so its destructor runs
    // only when the scheduler destroys that frame.
    FrameGone guard(frameGone);
    for (;;) {
        co_await Wait::NextFrame();
        ++*ticks;
    }
}

// Its counts live outside it, so they can be read after it is destroyed.
class Counter : public Component {
public:
    Counter() = default;
    Counter(int* ticks, bool* frameGone) : ticks(ticks), frameGone(frameGone) {}
    Coroutine routine;

protected:
    void Start() override {
        // A default-made Counter has no counts to write to and starts nothing. Other tests use it
        // as a plain component for delayed calls.
        if (ticks != nullptr) routine = StartCoroutine(CountFrames(ticks, frameGone));
    }

private:
    int* ticks = nullptr;
    bool* frameGone = nullptr;
};

struct StopCase {
    const char* name;
    // A plain function pointer, so the cases must be lambdas without captures. What they act on
    // comes in through the parameters.
    void (*act)(World&, GameObject& parent, GameObject& child, Counter& counter);
    bool keepsRunning;
};

class RoutineStops : public WorldTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, StopsOnlyWhenItsObjectGoesAway) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", &parent->transform());
    int ticks = 0;
    bool frameGone = false;
    auto* counter = child->AddComponent<Counter>(&ticks, &frameGone);
    // Runs at once. The frame lets Start assign the id, which is then copied because some cases
    // destroy the counter before the id is checked again.
    const Coroutine routine = [&] {
        RunFrames(1);
        return counter->routine;
    }();
    RunFrames(2);
    ASSERT_EQ(ticks, 2);

    GetParam().act(world, *parent, *child, *counter);
    RunFrames(3);
    // Three more frames take a surviving routine from 2 to 5. A stopped one stays at 2, with not
    // even one more step.
    EXPECT_EQ(ticks, GetParam().keepsRunning ? 5 : 2);
    // Not resuming is not enough: the coroutine's frame must be destroyed as well, or its locals
    // would leak.
    EXPECT_EQ(frameGone, !GetParam().keepsRunning);
    EXPECT_EQ(world.routines().IsRunning(routine), GetParam().keepsRunning);
    EXPECT_EQ(world.routines().activeCount(), GetParam().keepsRunning ? 1u : 0u);
    world.routines().StopAll();  // the guard writes to this frame's locals when it goes
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStops,
    ::testing::Values(
        StopCase{"DeactivateObject",
                 [](World&, GameObject&, GameObject& c, Counter&) { c.SetActive(false); }, false},
        StopCase{"DeactivateParent",
                 [](World&, GameObject& p, GameObject&, Counter&) { p.SetActive(false); }, false},
        StopCase{"DeactivateAndReactivate",
                 [](World&, GameObject& p, GameObject&, Counter&) {
                     // Off and on again before a frame passes. The routine must already be stopped
                     // by the first call, since the world is active again when the scheduler next
                     // looks.
                     p.SetActive(false);
                     p.SetActive(true);
                 },
                 false},
        StopCase{"DestroyObject",
                 [](World& w, GameObject&, GameObject& c, Counter&) { w.Destroy(&c); }, false},
        StopCase{"DestroyParent",
                 [](World& w, GameObject& p, GameObject&, Counter&) { w.Destroy(&p); }, false},
        StopCase{"DestroyComponent",
                 [](World& w, GameObject&, GameObject&, Counter& k) { w.Destroy(&k); }, false},
        StopCase{"StopCoroutine",
                 [](World&, GameObject&, GameObject&, Counter& k) { k.StopCoroutine(k.routine); },
                 false},
        StopCase{"StopAllCoroutines",
                 [](World&, GameObject&, GameObject&, Counter& k) { k.StopAllCoroutines(); },
                 false},
        StopCase{"DisablingTheComponentIsNotEnough",
                 [](World&, GameObject&, GameObject&, Counter& k) { k.SetEnabled(false); }, true},
        StopCase{"ReparentingUnderActiveObject",
                 [](World& w, GameObject&, GameObject& c, Counter&) {
                     // The new parent is active, so the child never becomes inactive on the way
                     // and its routine has no reason to stop.
                     c.transform().SetParent(&w.CreateObject("other")->transform());
                 },
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// The scheduler keeps a summary of which components may own routines and
// works it out again as routines end: every live routine must still stop
// with its object, however many owners come and go.
TEST_F(WorldTest, EveryOwnerStillStopsItsRoutineAfterOthersEnded) {
    constexpr int kOwners = 40;
    int ticks[kOwners] = {};
    bool gone[kOwners] = {};
    GameObject* objects[kOwners] = {};
    for (int i = 0; i < kOwners; ++i) {
        objects[i] = world.CreateObject("counter");
        objects[i]->AddComponent<Counter>(&ticks[i], &gone[i]);
    }
    // The first frame starts the routines and the second resumes them, so they are all waiting
    // when the destruction begins.
    RunFrames(2);
    // Removes every second owner, so those that go and those that stay alternate in creation
    // order.
    for (int i = 0; i < kOwners; i += 2) world.Destroy(objects[i]);
    RunFrames(2);
    for (int i = 1; i < kOwners; i += 2) {
        // Checked before the owner is destroyed. The routine was therefore still alive, and what
        // ends it is its own object going, not the earlier round.
        EXPECT_FALSE(gone[i]) << i;
        world.Destroy(objects[i]);
    }
    RunFrames(1);
    for (int i = 0; i < kOwners; ++i) EXPECT_TRUE(gone[i]) << i;
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

// A routine that deactivates its own object mid-step must finish that step
// safely and never resume.
Routine SelfDeactivate(GameObject* self, int* steps) {
    ++*steps;
    co_await Wait::NextFrame();
    ++*steps;
    // The routine is running at this point, so destroying its frame now would pull the locals out
    // from under it. The stop has to wait for the next suspension.
    self->SetActive(false);
    ++*steps;  // still runs: the frame goes once it suspends
    co_await Wait::NextFrame();
    ++*steps;
}

class SelfStopper : public Component {
public:
    int steps = 0;

protected:
    void Start() override { StartCoroutine(SelfDeactivate(&gameObject(), &steps)); }
};

TEST_F(WorldTest, RoutineThatDeactivatesItsObjectStopsAtItsNextWait) {
    auto* s = world.CreateObject("self")->AddComponent<SelfStopper>();
    RunFrames(5);
    // One step at the start and two after the first wait. The object is inactive but not
    // destroyed, so the component can still be read.
    EXPECT_EQ(s->steps, 3);
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(WorldTest, StartCoroutineOnAnInactiveObjectIsRefused) {
    GameObject* o = world.CreateObject("off");
    // Made without counts so that its own Start adds no routine, and the active count reflects
    // just the call below.
    auto* counter = o->AddComponent<Counter>();
    o->SetActive(false);
    bool gone = false;
    int ticks = 0;
    // A refused start gives back an empty id, which tests as false.
    EXPECT_FALSE(counter->StartCoroutine(CountFrames(&ticks, &gone)));
    EXPECT_EQ(world.routines().activeCount(), 0u);
    // Reactivating must not revive the refused routine. It was dropped, not kept for later.
    o->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(ticks, 0);
}

// --- delayed calls ------------------------------------------------------------

TEST_F(WorldTest, InvokeFiresAfterScaledTimeAndDiesWithItsComponent) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    auto* ca = a->AddComponent<Counter>();
    auto* cb = b->AddComponent<Counter>();
    std::int64_t firedAt = -1;
    bool bFired = false;
    // Called before the first frame, so frame 1 already counts towards the delay and 30 frames of
    // 1/60 s end in frame 30.
    ca->Invoke([&] { firedAt = world.time().frameCount(); }, 0.5f);
    cb->Invoke([&] { bFired = true; }, 0.5f);
    world.Destroy(b);
    // After 29 frames about 0.483 s have passed, just short of the delay.
    RunFrames(29);
    EXPECT_EQ(firedAt, -1);
    RunFrames(5);
    EXPECT_EQ(firedAt, 30);
    EXPECT_FALSE(bFired);
}

TEST_F(WorldTest, InvokeStillFiresWhileTheObjectIsInactive) {
    GameObject* o = world.CreateObject("a");
    auto* c = o->AddComponent<Counter>();
    bool fired = false;
    c->Invoke([&] { fired = true; }, 0.1f);
    // Unlike a routine, a delayed call belongs to the component's lifetime, not to its active
    // state, so this must not cancel it.
    o->SetActive(false);
    RunFrames(7);
    EXPECT_TRUE(fired);
}

TEST_F(WorldTest, ChangingTimeScaleMidWaitStretchesOnlyTheRest) {
    // 0.5 s wait: the first 0.25 s at full speed (15 frames), the rest at half speed.
    auto* starter = world.CreateObject("s")->AddComponent<WaitStarter>(
        TimingCase{"", WaitKind::ScaledTime, 0.5f, 1.0f, 0});
    // Frame 1 only begins the wait, so 16 frames give 15 that count: 0.25 s at full speed.
    RunFrames(16);
    // The remaining 0.25 s of game time takes 0.5 s of real time at half speed, which is 30
    // frames. Time already waited is not rescaled.
    world.time().SetTimeScale(0.5f);
    RunFrames(40);
    EXPECT_EQ(starter->resumedAt - starter->startedAt, 15 + 30);
}

TEST_F(WorldTest, CancelInvokeDropsPendingCallsAndAnInvokeMayInvokeAgain) {
    auto* c = world.CreateObject("a")->AddComponent<Counter>();
    int chain = 0;
    // A lambda cannot name itself, so it reaches the next call through this variable, captured by
    // reference. The variable must therefore outlive the calls that are pending.
    std::function<void()> again = [&] {
        // The first two calls queue another and the third stops. Queuing happens while a call is
        // being run, so the scheduler must cope with its list growing at that moment.
        if (++chain < 3) c->Invoke(again, 0.0f);
    };
    c->Invoke(again, 0.0f);
    int cancelled = 0;
    c->Invoke([&] { ++cancelled; }, 10.0f);
    RunFrames(5);
    EXPECT_EQ(chain, 3);
    c->CancelInvoke();
    // The call was due after 10 s, or 600 frames. Running 700 shows that it was cancelled and not
    // merely late.
    RunFrames(700);
    EXPECT_EQ(cancelled, 0);
}

// --- a routine stopped by a routine it started --------------------------------

Routine StopOther(Component* target, Coroutine* victim, int* steps) {
    // Takes a pointer to the victim's id because the id does not exist yet when the victim's own
    // arguments are put together.
    ++*steps;
    target->StopCoroutine(*victim);  // the victim is on the call stack right now
    co_await Wait::NextFrame();
    ++*steps;
}

Routine StartsItsOwnStopper(Component* helper, Component* self, Coroutine* selfId, int* steps) {
    // This wait must come first. The routine runs to its first wait inside StartCoroutine, before
    // the id it returns has been stored, so going on at once would stop an id not yet set.
    co_await Wait::NextFrame();
    ++*steps;
    // The stopper runs straight away, inside this call, and stops the routine that is still
    // executing it. Control then comes back here, so this frame must not be destroyed yet.
    helper->StartCoroutine(StopOther(self, selfId, steps));
    ++*steps;  // this step still finishes
    co_await Wait::NextFrame();
    ++*steps;  // never reached
}

class Plain : public Component {};

TEST_F(WorldTest, RoutineStoppedByARoutineItStartedEndsAtItsNextWait) {
    auto* self = world.CreateObject("self")->AddComponent<Plain>();
    auto* helper = world.CreateObject("helper")->AddComponent<Plain>();
    int steps = 0;
    // The address of selfId is taken in its own initialiser. It is filled when the call returns,
    // which is before the first frame resumes the routine that passes it on.
    Coroutine selfId = self->StartCoroutine(StartsItsOwnStopper(helper, self, &selfId, &steps));
    RunFrames(4);
    EXPECT_EQ(steps, 4);  // outer 1, stopper 1, outer 1, stopper's second step 1
    EXPECT_FALSE(world.routines().IsRunning(selfId));
    // The stopper ends by itself and the stopped routine is dropped at its wait, so neither may
    // remain in the scheduler.
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
