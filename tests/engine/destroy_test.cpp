// Destruction is deferred to the end of the frame and safe from anywhere.

#include <gtest/gtest.h>

#include <algorithm>

#include "world_fixture.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

// Destroys its target in its first Update, and makes a new object.
class Killer : public Component {
public:
    Handle<GameObject> target;
    explicit Killer(Events* log) : log(log) {}

protected:
    void Update() override {
        if (done) return;
        done = true;
        world().Destroy(target.Get());
        world().CreateObject("newborn")->AddComponent<Recorder>(log, "n");
    }

private:
    Events* log;
    bool done = false;
};

TEST_F(WorldTest, DestroyDuringUpdateSkipsTheVictimsUpdateAndEmptiesHandles) {
    auto* killer = world.CreateObject("killer")->AddComponent<Killer>(&events);
    GameObject* victim = world.CreateObject("victim");
    victim->AddComponent<Recorder>(&events, "v");
    GameObject* child = world.CreateObject("child", &victim->transform());
    Handle<GameObject> victimHandle = victim;
    Handle<GameObject> childHandle = child;
    Handle<Recorder> recorderHandle = victim->GetComponent<Recorder>();
    killer->target = victim;
    events.clear();

    RunFrames(1);
    // The victim started before the killer's Update, but never updated.
    EXPECT_EQ(events, (Events{"v Start", "n Awake", "n OnEnable", "v OnDisable", "v OnDestroy"}));
    EXPECT_FALSE(victimHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorderHandle);
    EXPECT_EQ(victimHandle.Get(), nullptr);
    EXPECT_EQ(world.Find("victim"), nullptr);
    EXPECT_EQ(world.objectCount(), 2u);  // killer and newborn
}

TEST_F(WorldTest, HandleStaysValidUntilTheEndOfTheFrame) {
    GameObject* o = world.CreateObject("o");
    Handle<GameObject> h = o;
    world.Destroy(o);
    world.Destroy(o);  // a second request is harmless
    EXPECT_EQ(h.Get(), o);
    EXPECT_TRUE(o->isPendingDestroy());
    RunFrames(1);
    EXPECT_FALSE(h);
    Handle<GameObject> copy = h;
    EXPECT_TRUE(copy == Handle<GameObject>());
}

// Each one destroys the next one in the chain from a routine, then keeps waiting.
Routine DestroyLater(World* world, Handle<GameObject> victim, GameObject* self, int* afterSelf) {
    co_await Wait::Seconds(0.1f);
    world->Destroy(victim.Get());
    world->Destroy(self);
    co_await Wait::NextFrame();
    ++*afterSelf;  // must never run: the routine died with its object
}

class LaterKiller : public Component {
public:
    Handle<GameObject> victim;
    int* afterSelf = nullptr;

protected:
    void Start() override {
        StartCoroutine(DestroyLater(&world(), victim, &gameObject(), afterSelf));
    }
};

TEST_F(WorldTest, RoutineMayDestroyOthersAndItsOwnObject) {
    int afterSelf = 0;
    std::vector<Handle<GameObject>> all;
    GameObject* previous = nullptr;
    for (int i = 0; i < 10; ++i) {
        GameObject* o = world.CreateObject("k" + std::to_string(i));
        auto* k = o->AddComponent<LaterKiller>();
        k->victim = previous;  // the first one's victim is nobody
        k->afterSelf = &afterSelf;
        o->AddComponent<Recorder>(&events, "k");
        all.push_back(o);
        previous = o;
    }
    RunFrames(20);
    for (const auto& h : all) EXPECT_FALSE(h);
    EXPECT_EQ(afterSelf, 0);
    EXPECT_EQ(world.routines().activeCount(), 0u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "k OnDestroy"), 10);
}

// Spawns objects from Update, destroys half of them at once and then itself.
class Churn : public Component {
public:
    Churn(int* updates, int generation) : updates(updates), generation(generation) {}

protected:
    void Update() override {
        ++*updates;
        for (int i = 0; i < 10; ++i) {
            GameObject* o = world().CreateObject("churn");
            if (generation < 2) o->AddComponent<Churn>(updates, generation + 1);
            if (i % 2 == 1) world().Destroy(o);
        }
        world().Destroy(&gameObject());
    }

private:
    int* updates;
    int generation;
};

TEST_F(WorldTest, UpdateSurvivesObjectsCreatedAndDestroyedDuringIt) {
    int updates = 0;
    world.CreateObject("seed")->AddComponent<Churn>(&updates, 0);
    RunFrames(6);
    // 1 seed, 5 surviving children, 25 grandchildren; each destroyed twin never updates.
    EXPECT_EQ(updates, 1 + 5 + 25);
    EXPECT_EQ(world.FindObjectOfType<Churn>(), nullptr);
    EXPECT_EQ(world.objectCount(), 25u * 5u);  // the grandchildren's plain leaves
}

TEST_F(WorldTest, DestroyedComponentLeavesItsObject) {
    GameObject* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&events, "r");
    Handle<Recorder> h = r;
    RunFrames(1);
    events.clear();
    world.Destroy(r);
    RunFrames(1);
    EXPECT_EQ(events, (Events{"r OnDisable", "r OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.Find("o"), o);
}

// Destroys another object from OnDestroy: the chain must drain in the same frame.
class Domino : public Component {
public:
    Handle<GameObject> next;

protected:
    void OnDestroy() override { world().Destroy(next.Get()); }
};

TEST_F(WorldTest, DestroyFromOnDestroyIsDrainedInTheSameFrame) {
    std::vector<Handle<GameObject>> chain;
    GameObject* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* o = world.CreateObject("d");
        o->AddComponent<Domino>()->next = previous;
        chain.push_back(o);
        previous = o;
    }
    world.Destroy(previous);
    RunFrames(1);
    for (const auto& h : chain) EXPECT_FALSE(h);
    EXPECT_EQ(world.objectCount(), 0u);
}

Routine Tick(int* ticks) {
    for (;;) {
        co_await Wait::NextFrame();
        ++*ticks;
    }
}

class Ticker : public Component {
public:
    explicit Ticker(int* ticks) : ticks(ticks) {}

protected:
    void Start() override { StartCoroutine(Tick(ticks)); }

private:
    int* ticks;
};

TEST_F(WorldTest, ChildMovedOutFromUnderADyingParentLivesOn) {
    int ticks = 0;
    GameObject* bough = world.CreateObject("bough");
    GameObject* bird = world.CreateObject("bird", &bough->transform());
    auto* recorder = bird->AddComponent<Recorder>(&events, "bird");
    bird->AddComponent<Ticker>(&ticks);
    RunFrames(2);
    ASSERT_EQ(ticks, 1);

    world.Destroy(bough);
    EXPECT_TRUE(bird->isPendingDestroy());
    bird->transform().SetParent(nullptr);  // flies off before the bough goes
    EXPECT_FALSE(bird->isPendingDestroy());
    RunFrames(3);
    Handle<GameObject> kept = bird;
    EXPECT_TRUE(kept);
    EXPECT_EQ(recorder->updates, 5);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(world.Find("bough"), nullptr);

    // And the other way: moved under a dying parent, it goes with it.
    GameObject* doomed = world.CreateObject("doomed");
    world.Destroy(doomed);
    bird->transform().SetParent(&doomed->transform());
    EXPECT_TRUE(bird->isPendingDestroy());
    RunFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(ticks, 4);  // its routine was not resumed while it was dying
}

}  // namespace
}  // namespace engine::testing
