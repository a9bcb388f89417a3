// Whole-world behaviour: idle detection, handles, teardown, kept objects.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

Routine WaitFrames(int n) {
    for (int i = 0; i < n; ++i) co_await Wait::NextFrame();
}

class Waiter : public Component {
protected:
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
    RunFrames(3);
    EXPECT_FALSE(world.NeedsRedraw());

    world.RequestRedraw();
    EXPECT_TRUE(world.NeedsRedraw());
    RunFrames(1);
    EXPECT_FALSE(world.NeedsRedraw());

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
    world.Destroy(&plain->gameObject());
    RunFrames(1);
    EXPECT_FALSE(base);
    EXPECT_TRUE(h == Handle<Plain>());
}

// Publishes itself class-wide, as the game's controllers do.
class Singleton : public Component {
public:
    static inline Singleton* instance = nullptr;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

TEST(WorldTeardown, DestroyingTheWorldRunsOnDestroy) {
    std::vector<std::string> events;
    {
        World world;
        world.CreateObject("s")->AddComponent<Singleton>();
        GameObject* kept = world.CreateObject("kept");
        world.DontDestroyOnLoad(kept);
        world.CreateObject("child", &kept->transform())->AddComponent<Recorder>(&events, "c");
        ASSERT_NE(Singleton::instance, nullptr);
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
    world.DontDestroyOnLoad(leaf);
    Handle<GameObject> kept = leaf;
    // Made later under the kept tree, so kept as well.
    Handle<GameObject> late = world.Instantiate(
        [](World& w, Transform* parent) { return w.CreateObject("late", parent); },
        &leaf->transform());
    world.scenes().LoadScene("B");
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
    auto* clock = static_cast<SettableLocalClock*>(s.localClock);
    clock->Set({2026, 12, 23, 17, 59, 0});
    EXPECT_EQ(s.localClock->Now().hour, 17);
    EXPECT_EQ(s.network->reachability(), NetworkReachability::ReachableViaLocalArea);
}

}  // namespace
}  // namespace engine::testing
