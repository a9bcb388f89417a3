// Scene loading by name and index, held-back activation, objects kept across loads.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// A service that must exist once: a duplicate arriving with a scene destroys itself.
class Services : public Component {
public:
    // Being static, this outlives the world of a single test. SetUp and TearDown both put it back
    // to null; a pointer left over from an earlier test would make the next test's first Services
    // take itself for a duplicate.
    static inline Services* instance = nullptr;
    explicit Services(Events* log) : log(log) {}

protected:
    // The first instance claims the slot and has its object kept across loads. A later one finds
    // the slot taken and asks for the destruction of its own object, leaving the slot as it is.
    void Awake() override {
        if (instance == nullptr) {
            instance = this;
            world().DontDestroyOnLoad(&gameObject());
            log->push_back("services kept");
        } else if (instance != this) {
            log->push_back("services duplicate");
            world().Destroy(&gameObject());
        }
    }
    void Start() override { log->push_back("services start"); }
    void OnDestroy() override {
        // A duplicate being destroyed comes through here too. The comparison keeps it from
        // clearing the slot that still belongs to the original.
        if (instance == this) instance = nullptr;
    }

private:
    Events* log;
};

class CapturingSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        // Lower levels are dropped, so a test can count errors exactly whatever else is logged.
        // The view is copied into a string because its text need not outlive the call.
        if (level == LogLevel::Error) errors.emplace_back(message);
    }
    std::vector<std::string> errors;
};

class SceneTest : public WorldTest {
protected:
    void SetUp() override {
        Services::instance = nullptr;
        // The order of registration gives the build index: "Loading" is 0 and "GamePlay" is 1,
        // which the tests that load by number rely on. The builder runs at each load, so each load
        // makes new objects.
        world.scenes().RegisterScene("Loading", [this](World& w) {
            w.CreateObject("services")->AddComponent<Services>(&events);
            w.CreateObject("loading")->AddComponent<Recorder>(&events, "loading");
        });
        world.scenes().RegisterScene("GamePlay", [this](World& w) {
            // Both scenes bring a Services object, so any load after the first one produces a
            // duplicate beside the kept original.
            w.CreateObject("services")->AddComponent<Services>(&events);
            GameObject* board = w.CreateObject("board");
            w.CreateObject("bough_left1", &board->transform())
                ->AddComponent<Recorder>(&events, "bough");
        });
    }
    void TearDown() override { Services::instance = nullptr; }

    const Scene& active() { return world.scenes().GetActiveScene(); }
};

TEST_F(SceneTest, FirstLoadIsImmediateAndLaterLoadsWaitForTheEndOfTheFrame) {
    EXPECT_FALSE(active().isValid());
    // With no scene active yet, the load finishes inside the call: the checks below pass without a
    // frame having run.
    world.scenes().LoadScene("Loading");
    EXPECT_EQ(active().name, "Loading");
    EXPECT_EQ(active().buildIndex, 0);
    ASSERT_NE(world.Find("loading"), nullptr);

    world.scenes().LoadScene(1);
    EXPECT_EQ(active().name, "Loading");  // a component asking must not lose its object
    ASSERT_NE(world.Find("loading"), nullptr);
    // The load asked for above happens during this frame, replacing the old scene's objects with
    // the new ones.
    RunFrames(1);
    EXPECT_EQ(active().name, "GamePlay");
    EXPECT_EQ(world.Find("loading"), nullptr);
    ASSERT_NE(world.Find("board/bough_left1"), nullptr);
    // An ordinary scene object carries the handle of its own scene, not the one reserved for kept
    // objects.
    EXPECT_NE(world.Find("board/bough_left1")->sceneHandle(),
              SceneManager::kDontDestroyOnLoadHandle);
}

TEST_F(SceneTest, KeptObjectSurvivesAndTheDuplicateDestroysItself) {
    world.scenes().LoadScene("Loading");
    RunFrames(1);
    Services* original = Services::instance;
    ASSERT_NE(original, nullptr);
    // The handle turns false once its object is destroyed, which the raw pointer beside it could
    // not show.
    Handle<Services> kept = original;

    world.scenes().LoadScene("GamePlay");
    // The first frame performs the load and wakes the duplicate. The second is the one in which a
    // new component would get its Start, so a duplicate that wrongly survived would show up in the
    // counts below.
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Services::instance, original);
    EXPECT_EQ(world.Find("services"), &original->gameObject());
    std::vector<Services*> all;
    world.FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);
    // The duplicate woke, destroyed itself, and never started.
    EXPECT_EQ(std::count(events.begin(), events.end(), "services duplicate"), 1);
    // The single start is the original's, logged in the frame before the second load.
    EXPECT_EQ(std::count(events.begin(), events.end(), "services start"), 1);

    world.scenes().LoadScene("Loading");  // and back again
    RunFrames(1);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, UnloadedSceneObjectsGetDisableAndDestroy) {
    world.scenes().LoadScene(0);
    RunFrames(1);
    // Drops what the first scene logged while loading and starting, so the searches below see just
    // the change of scene.
    events.clear();
    world.scenes().LoadScene("GamePlay");
    RunFrames(1);
    auto disable = std::find(events.begin(), events.end(), "loading OnDisable");
    auto destroy = std::find(events.begin(), events.end(), "loading OnDestroy");
    auto awake = std::find(events.begin(), events.end(), "bough Awake");
    // A search that finds nothing returns end(). With awake known to be a real entry, the two
    // order checks below also fail if the disable or destroy event is missing.
    ASSERT_NE(awake, events.end());
    EXPECT_LT(disable, destroy);
    EXPECT_LT(destroy, awake);  // the old scene is gone before the new one wakes
}

TEST_F(SceneTest, AsyncActivationIsHeldBackUntilAllowed) {
    world.scenes().LoadScene("Loading");
    RunFrames(1);
    auto op = world.scenes().LoadSceneAsync(active().buildIndex + 1);
    ASSERT_NE(op, nullptr);
    // Has to be cleared before the next frame runs, or the scene could activate as soon as it is
    // loaded.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    RunFrames(1);
    // 0.9 is the progress of a scene that is loaded but not yet activated; 1.0 is reached only
    // with activation.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    RunFrames(100);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(active().name, "Loading");
    EXPECT_FALSE(world.NeedsRedraw());  // held back: nothing moves until it is allowed

    op->allowSceneActivation = true;
    // Setting the flag is enough to ask for a frame; the activation itself waits for the RunFrames
    // below.
    EXPECT_TRUE(world.NeedsRedraw());
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(active().name, "GamePlay");
    EXPECT_NE(world.Find("board"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreReportedAndChangeNothing) {
    CapturingSink sink;
    // Declared after the sink, so it is destroyed first and the sink outlives its use.
    ScopedLogSink scoped(sink);
    world.scenes().LoadScene("Loading");
    RunFrames(1);
    world.scenes().LoadScene("Nowhere");
    world.scenes().LoadScene(7);
    EXPECT_EQ(world.scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(world.scenes().LoadSceneAsync(-1), nullptr);
    // Gives a load that was wrongly queued the time to happen before the active scene is checked.
    RunFrames(2);
    EXPECT_EQ(active().name, "Loading");
    // One error for each refused request: two direct loads and two background ones, by name and by
    // index.
    EXPECT_EQ(sink.errors.size(), 4u);
    EXPECT_EQ(world.scenes().BuildIndexOf("GamePlay"), 1);
    EXPECT_EQ(world.scenes().sceneCountInBuildSettings(), 2);
}

TEST_F(SceneTest, NewSceneComponentsStartOnTheFollowingFrame) {
    world.scenes().LoadScene("Loading");
    // The first load has already woken its objects inside the call, so their Awake entries are
    // removed and only the next frame's events remain.
    events.clear();
    RunFrames(1);
    // Starts come in the order of creation, services before loading, and the first Update follows
    // in the same frame.
    EXPECT_EQ(events, (Events{"services start", "loading Start", "loading Update"}));
}

TEST_F(SceneTest, DirectLoadCompletesAHeldBackLoadOfTheSameScene) {
    world.scenes().LoadScene("Loading");
    RunFrames(1);
    auto held = world.scenes().LoadSceneAsync("GamePlay");
    held->allowSceneActivation = false;
    RunFrames(2);
    world.scenes().LoadScene("GamePlay");
    RunFrames(1);
    EXPECT_EQ(active().name, "GamePlay");
    // The held operation counts as done although its flag was never set: the direct load has used
    // it up.
    EXPECT_TRUE(held->isDone());
    RunFrames(1);  // the new scene's Starts
    EXPECT_FALSE(world.NeedsRedraw());
    // Allowing it afterwards must not load the scene a second time.
    const int handle = active().handle;
    held->allowSceneActivation = true;
    RunFrames(2);
    // A reload gives the scene a new handle, so an unchanged one proves that no second load took
    // place.
    EXPECT_EQ(active().handle, handle);
}

TEST_F(SceneTest, BackgroundLoadsActivateInTheOrderAsked) {
    world.scenes().LoadScene("Loading");
    RunFrames(1);
    auto first = world.scenes().LoadSceneAsync("GamePlay");
    auto second = world.scenes().LoadSceneAsync("Loading");
    // One frame brings both loads to the waiting stage. Each frame after that activates one:
    // "GamePlay" in the next, "Loading" in the one after.
    RunFrames(1);
    EXPECT_FLOAT_EQ(second->progress(), 0.9f);  // both loaded, in waiting
    RunFrames(1);
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(second->isDone());
    EXPECT_EQ(active().name, "GamePlay");
    RunFrames(1);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(active().name, "Loading");
}

TEST_F(SceneTest, ReloadingTheActiveSceneBuildsItAfresh) {
    world.scenes().LoadScene("GamePlay");
    RunFrames(1);
    Handle<GameObject> oldBoard = world.Find("board");
    // Copied as a number, since active() describes the new scene once the reload is through.
    const int oldHandle = active().handle;
    world.scenes().LoadScene(active().buildIndex);
    RunFrames(1);
    EXPECT_FALSE(oldBoard);
    EXPECT_NE(world.Find("board"), nullptr);
    EXPECT_NE(active().handle, oldHandle);
    // The kept Services is not part of the reloaded scene, so the slot stays filled while the new
    // copy removes itself.
    EXPECT_TRUE(Services::instance != nullptr);
}

}  // namespace
}  // namespace engine::testing
