// Whole-world behaviour: idle detection, handles, teardown, kept objects.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

// Drives a world from outside and checks what it reports between frames. A test changes the scene,
// runs frames or ticks, then asks whether a redraw is needed, how long the loop may sleep, or
// which handles still hold. The two routines supply the waits that keep the world busy, started by
// a component or as a world task. Because destruction is deferred, checks on destroyed objects
// come after one more frame.
Routine WaitFrames(int n) {
    for (int i = 0; i < n; ++i) co_await Wait::NextFrame();
}

class Waiter : public Component {
protected:
    // The routine begins in the frame that runs Start, so its three waits end in the next three
    // frames. With Start in frame 1 it finishes in frame 4.
    void Start() override { StartCoroutine(WaitFrames(3)); }
};

class Plain : public Component {};

TEST_F(WorldTest, NeedsRedrawOnlyWhileSomethingIsInMotion) {
    world.CreateObject("still")->AddComponent<Plain>();
    RunFrames(2);
    EXPECT_FALSE(world.NeedsRedraw());

    world.CreateObject("w")->AddComponent<Waiter>();
    EXPECT_TRUE(world.NeedsRedraw());  // a Start is pending
    RunFrames(1);
    EXPECT_TRUE(world.NeedsRedraw());  // its routine waits
    // These are the three frames the routine waits for. It returns in the last of them, which
    // leaves nothing to redraw for.
    RunFrames(3);
    EXPECT_FALSE(world.NeedsRedraw());

    // An explicit request covers a single frame and then lapses, even in a world where nothing
    // moves.
    world.RequestRedraw();
    EXPECT_TRUE(world.NeedsRedraw());
    RunFrames(1);
    EXPECT_FALSE(world.NeedsRedraw());

    // The object goes at the end of a frame, so a pending destruction must itself ask for that
    // frame. Otherwise a loop that stops while idle would never carry it out.
    world.Destroy(world.Find("still"));
    EXPECT_TRUE(world.NeedsRedraw());
    RunFrames(1);
    EXPECT_FALSE(world.NeedsRedraw());
}

TEST_F(WorldTest, HandlesConvertToBasesAndCompareByTarget) {
    auto* plain = world.CreateObject("p")->AddComponent<Plain>();
    Handle<Plain> h = plain;
    Handle<Component> base = h;
    EXPECT_EQ(base.Get(), plain);
    EXPECT_TRUE(h == plain);
    EXPECT_FALSE(Handle<Plain>() == plain);
    // After the next frame plain dangles, so the checks below go through the handles and leave the
    // raw pointer alone.
    world.Destroy(&plain->gameObject());
    RunFrames(1);
    EXPECT_FALSE(base);
    // Handles compare by what they now refer to, so one whose target has died equals one that was
    // never set.
    EXPECT_TRUE(h == Handle<Plain>());
}

// Publishes itself class-wide, as the game's controllers do.
class Singleton : public Component {
public:
    // A static outlives the world that set it, so it must be cleared at teardown or it would
    // dangle into the next test.
    static inline Singleton* instance = nullptr;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // If a second instance has published itself since, destroying the older one must not wipe
        // the newer pointer.
        if (instance == this) instance = nullptr;
    }
};

TEST(WorldTeardown, DestroyingTheWorldRunsOnDestroy) {
    std::vector<std::string> events;
    {
        // The inner block ends the world before the checks. The events vector is declared outside
        // it because the Recorder still writes there while the world is torn down.
        World world;
        world.CreateObject("s")->AddComponent<Singleton>();
        GameObject* kept = world.CreateObject("kept");
        // Being kept protects an object from scene loads, not from the end of the world, so the
        // child below must still get its callbacks.
        world.DontDestroyOnLoad(kept);
        world.CreateObject("child", &kept->transform())->AddComponent<Recorder>(&events, "c");
        ASSERT_NE(Singleton::instance, nullptr);
        // Drops the wake-up events so that the comparison sees teardown alone. No frame has run,
        // so the Recorder was never started, yet it still gets OnDisable and OnDestroy.
        events.clear();
    }
    EXPECT_EQ(Singleton::instance, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"c OnDisable", "c OnDestroy"}));
}

TEST_F(WorldTest, DontDestroyOnLoadOfAChildKeepsItsWholeTree) {
    world.scenes().RegisterScene("A", [](World& w) {
        GameObject* root = w.CreateObject("root");
        w.CreateObject("leaf", &root->transform());
    });
    world.scenes().RegisterScene("B", [](World&) {});
    world.scenes().LoadScene("A");
    GameObject* leaf = world.Find("leaf");
    ASSERT_NE(leaf, nullptr);
    // Marks the leaf, not the root. The later lookup of root shows that the mark climbs to the top
    // of the tree.
    world.DontDestroyOnLoad(leaf);
    // A handle turns empty if the load destroys its target, so survival can be tested without
    // reading a dead pointer.
    Handle<GameObject> kept = leaf;
    // Made later under the kept tree, so kept as well.
    Handle<GameObject> late = world.Instantiate(
        [](World& w, Transform* parent) { return w.CreateObject("late", parent); },
        &leaf->transform());
    world.scenes().LoadScene("B");
    // Gives deferred destruction a frame to happen. Without it the handles could look alive merely
    // because nothing had been removed yet.
    RunFrames(1);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "B");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(late);
    EXPECT_NE(world.Find("root"), nullptr);
    EXPECT_EQ(leaf->sceneHandle(), SceneManager::kDontDestroyOnLoadHandle);
}

TEST_F(WorldTest, ServicesStartWithHonestInProcessDoubles) {
    SystemServices& s = world.services();
    EXPECT_TRUE(s.clipboard->SetText("token"));
    EXPECT_EQ(s.clipboard->GetText(), "token");
    EXPECT_FALSE(s.urlOpener->OpenURL("https://example.org"));  // nothing opened it
    s.toast->Show("Please choose number of star before!");
    s.vibrator->Vibrate(40);
    // The cast is unchecked, so this holds only while the world's default clock is a
    // SettableLocalClock.
    auto* clock = static_cast<SettableLocalClock*>(s.localClock);
    clock->Set({2026, 12, 23, 17, 59, 0});
    EXPECT_EQ(s.localClock->Now().hour, 17);
    EXPECT_EQ(s.network->reachability(), NetworkReachability::ReachableViaLocalArea);
}

// A kind other than ScaledTime is treated as a realtime wait. The flag is written on resume, so it
// must outlive the routine.
Routine SleepThenMark(WaitKind kind, float seconds, bool* done) {
    if (kind == WaitKind::ScaledTime) {
        co_await Wait::Seconds(seconds);
    } else {
        co_await Wait::Realtime(seconds);
    }
    *done = true;
}

struct IdleCase {
    const char* name;
    WaitKind kind;
    float seconds;
    float timeScale;
    std::int64_t expectedIdle;  // real microseconds from the start of the wait
};

class IdleTime : public WorldTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleTime, SleepingForTheIdleTimeLandsOnTheWait) {
    const IdleCase& c = GetParam();
    bool done = false;
    world.time().SetTimeScale(c.timeScale);
    RunFrames(1);
    // With nothing waiting there is no time at which to wake, and the largest value stands for
    // that.
    EXPECT_EQ(world.IdleMicros(), INT64_MAX);
    auto* p = world.CreateObject("p")->AddComponent<Plain>();
    p->StartCoroutine(SleepThenMark(c.kind, c.seconds, &done));
    RunFrames(1);                      // lets the pending Start pass
    EXPECT_TRUE(world.NeedsRedraw());  // the conservative answer stays true
    // A windowed app that sleeps for the idle time and then ticks, again and again,
    // resumes the routine when its time is up: not later, and not by spinning.
    const std::int64_t remaining = c.expectedIdle - 16'667;
    std::int64_t slept = 0;
    int wakeUps = 0;
    // The cap on wake-ups turns a routine that never resumes into a failed check, not an endless
    // loop.
    while (!done && wakeUps < 20) {
        const std::int64_t idle = world.IdleMicros();
        ASSERT_GT(idle, 0);
        // A tick longer than the maximum delta is cut to it, so sleeping longer would lose game
        // time. The extra 1 leaves room for rounding up.
        ASSERT_LE(idle, world.time().maximumDeltaMicros() + 1);
        world.Tick(idle);
        slept += idle;
        ++wakeUps;
    }
    EXPECT_TRUE(done);
    // Rounding may cost a little at each sleep, so the tolerance grows by 2 microseconds per
    // wake-up.
    EXPECT_NEAR(static_cast<double>(slept), static_cast<double>(remaining), 2.0 * wakeUps);
    // Integer division counts the full-length sleeps and the 1 covers the remainder. If the
    // maximum were 300,000, then 983,333 would allow 3 + 1 = 4 wake-ups.
    EXPECT_LE(wakeUps, remaining / world.time().maximumDeltaMicros() + 1);
    EXPECT_EQ(world.IdleMicros(), INT64_MAX);
}

// A scaled wait lasts seconds divided by time scale, so 1 s at half speed takes 2,000,000 real
// microseconds. The realtime case also runs at half speed but keeps its 300,000.
INSTANTIATE_TEST_SUITE_P(
    Waits, IdleTime,
    ::testing::Values(IdleCase{"Scaled", WaitKind::ScaledTime, 1.0f, 1.0f, 1'000'000},
                      IdleCase{"ScaledAtHalfSpeed", WaitKind::ScaledTime, 1.0f, 0.5f, 2'000'000},
                      IdleCase{"Realtime", WaitKind::Realtime, 0.3f, 0.5f, 300'000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, IdleTimeIsZeroForNextFrameWaitsAndIgnoresPausedTasks) {
    RunFrames(1);
    bool done = false;
    world.RunTask(SleepThenMark(WaitKind::Realtime, 5.0f, &done));
    EXPECT_NEAR(static_cast<double>(world.IdleMicros()), 5.0e6, 2.0);
    world.SetPaused(true);
    // A paused task cannot make progress, so it must not set a wake-up time. Unpausing brings its
    // wait back into the answer.
    EXPECT_EQ(world.IdleMicros(), INT64_MAX);
    world.SetPaused(false);
    world.time().SetTimeScale(0.0f);
    auto* p = world.CreateObject("p")->AddComponent<Plain>();
    RunFrames(1);
    p->StartCoroutine(SleepThenMark(WaitKind::ScaledTime, 1.0f, &done));
    EXPECT_LE(world.IdleMicros(), 5'000'000);  // a stopped clock never wakes it
    // A call with no delay is due as soon as game time moves, so restoring the scale brings the
    // idle time down to at most 1.
    p->Invoke([] {}, 0.0f);
    world.time().SetTimeScale(1.0f);
    EXPECT_LE(world.IdleMicros(), 1);
    p->StartCoroutine(WaitFrames(1));
    // A next-frame wait needs a tick at once, so it outweighs the sleeping task and the due call.
    EXPECT_EQ(world.IdleMicros(), 0);
    // The sleeping routines hold a pointer to the local flag, so they are dropped before it goes
    // out of scope.
    world.routines().StopAll();
    world.StopTask({});
}

}  // namespace
}  // namespace engine::testing
