// Order of lifecycle callbacks, and when components wake relative to building.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

using Events = std::vector<std::string>;

TEST_F(WorldTest, CallbacksRunAwakeEnableStartUpdateThenDisableDestroy) {
    GameObject* o = world.CreateObject("o");
    o->AddComponent<Recorder>(&events, "r");
    // On an active object outside a build scope, AddComponent wakes the component before it
    // returns. No frame is needed.
    EXPECT_EQ(events, (Events{"r Awake", "r OnEnable"}));
    RunFrames(2);
    // Start and the first Update share a frame, so two frames give one Start and two Updates.
    EXPECT_EQ(events, (Events{"r Awake", "r OnEnable", "r Start", "r Update", "r Update"}));
    events.clear();
    world.Destroy(o);
    EXPECT_TRUE(events.empty());  // not before the end of the frame
    RunFrames(1);
    EXPECT_EQ(events, (Events{"r OnDisable", "r OnDestroy"}));
}

TEST_F(WorldTest, ReactivationEnablesAgainButNeverStartsOrAwakesTwice) {
    GameObject* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&events, "r");
    RunFrames(1);
    events.clear();
    o->SetActive(false);
    // Frames pass while the object is inactive to show that they add no Update and no second
    // OnDisable.
    RunFrames(2);
    o->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(events, (Events{"r OnDisable", "r OnEnable", "r Update"}));
    // One update came before the deactivation and one after it. The two frames in between count
    // for nothing.
    EXPECT_EQ(r->updates, 2);
}

TEST_F(WorldTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject* parent = world.CreateObject("parent");
    // The parent is switched off before the child gets its component. Otherwise AddComponent would
    // wake it at once.
    parent->SetActive(false);
    GameObject* child = world.CreateObject("child", &parent->transform());
    child->AddComponent<Recorder>(&events, "c");
    RunFrames(3);
    EXPECT_TRUE(events.empty());
    // The child's own flag is untouched by its parent. Waking depends on the whole chain above it
    // being active.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(events, (Events{"c Awake", "c OnEnable", "c Start", "c Update"}));
}

TEST_F(WorldTest, DisabledComponentAwakesButDoesNotEnableOrStart) {
    GameObject* o = world.CreateObject("o");
    Recorder* r = nullptr;
    {
        // The scope delays waking long enough to disable the component first. Without it, OnEnable
        // would already have run inside AddComponent.
        BuildScope scope(world);
        r = o->AddComponent<Recorder>(&events, "r");
        r->SetEnabled(false);
    }
    RunFrames(2);
    // Awake depends on the object being active, while OnEnable and Start also need the component
    // enabled.
    EXPECT_EQ(events, (Events{"r Awake"}));
    events.clear();
    r->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(events, (Events{"r OnEnable", "r Start", "r Update"}));
}

// Teardown callbacks are paired with waking: a component that never had Awake gets neither
// OnDisable nor OnDestroy.
TEST_F(WorldTest, DestroyingANeverActiveObjectCallsNoCallbacks) {
    GameObject* o = world.CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Recorder>(&events, "r");
    world.Destroy(o);
    RunFrames(1);
    EXPECT_TRUE(events.empty());
}

// A component whose Awake needs fields set by the builder after AddComponent.
class Wired : public Component {
public:
    Handle<GameObject> target;
    bool sawTargetInAwake = false;
    bool sawSiblingInAwake = false;

protected:
    // Records what is visible at the moment of waking, because by the time a test looks the fields
    // are set in either case.
    void Awake() override {
        sawTargetInAwake = static_cast<bool>(target);
        sawSiblingInAwake = gameObject().GetComponent<Recorder>() != nullptr;
    }
};

GameObject* BuildWired(World& world, Transform* parent) {
    GameObject* root = world.CreateObject("wired", parent);
    auto* wired = root->AddComponent<Wired>();
    GameObject* child = world.CreateObject("child", &root->transform());
    // Set after AddComponent has returned, so Awake sees it only if waking is held back until the
    // builder is done.
    wired->target = child;
    return root;
}

TEST_F(WorldTest, TemplateComponentsWakeAfterTheWholeTreeIsBuilt) {
    // Instantiate holds waking while the builder runs, then wakes the finished tree. That is why
    // Awake finds a target assigned after its component was added.
    GameObject* made = world.Instantiate(BuildWired, Vector3(1.0f, 2.0f, 0.0f));
    auto* wired = made->GetComponent<Wired>();
    EXPECT_TRUE(wired->sawTargetInAwake);
    EXPECT_EQ(made->transform().position(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(made->transform().Find("child")->gameObject().name(), "child");
}

TEST_F(WorldTest, BuildScopeHoldsAwakeUntilItCloses) {
    GameObject* o = world.CreateObject("o");
    Wired* wired = nullptr;
    {
        BuildScope scope(world);
        // Wired is added before the Recorder on purpose. Its Awake can find that sibling only if
        // it waits for the scope to close.
        wired = o->AddComponent<Wired>();
        o->AddComponent<Recorder>(&events, "r");
        EXPECT_TRUE(events.empty());
    }
    // Wired logs nothing, so the list holds the Recorder's events alone.
    EXPECT_EQ(events, (Events{"r Awake", "r OnEnable"}));
    EXPECT_TRUE(wired->sawSiblingInAwake);
}

// Adds a child with a component from inside Update.
class Spawner : public Component {
public:
    explicit Spawner(Events* log) : log(log) {}

protected:
    void Update() override {
        // Without this guard another child would be added on every frame and the expected event
        // list would not hold.
        if (spawned) return;
        spawned = true;
        // The child joins the world while components are being updated. It wakes at once but must
        // not be visited in the pass already under way.
        GameObject* child = world().CreateObject("spawned", &transform());
        child->AddComponent<Recorder>(log, "s");
    }

private:
    Events* log;
    bool spawned = false;
};

TEST_F(WorldTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    world.CreateObject("spawner")->AddComponent<Spawner>(&events);
    RunFrames(1);
    // Start and Update are absent although the frame has finished, so a new component's first
    // update does not depend on where its creator stood in the list.
    EXPECT_EQ(events, (Events{"s Awake", "s OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(events, (Events{"s Awake", "s OnEnable", "s Start", "s Update"}));
}

class NoUpdate : public Component {};

TEST_F(WorldTest, ComponentWithoutUpdateIsDroppedFromTheUpdateList) {
    // Seen through the lifecycle: it must not block others or be visited for ever.
    world.CreateObject("plain")->AddComponent<NoUpdate>();
    auto* r = world.CreateObject("r")->AddComponent<Recorder>(&events, "r");
    RunFrames(3);
    // The component without an Update is created first, so the Recorder's full count of three
    // shows that dropping it skips no neighbour.
    EXPECT_EQ(r->updates, 3);
}

TEST_F(WorldTest, FindAndFindObjectOfTypeSeeOnlyActiveLiveObjects) {
    GameObject* a = world.CreateObject("Panel");
    GameObject* b = world.CreateObject("Panel");
    b->AddComponent<NoUpdate>();
    // The older of two objects with the same name is hidden, so the search has to pass over it and
    // go on to the next match.
    a->SetActive(false);
    EXPECT_EQ(world.Find("Panel"), b);
    EXPECT_EQ(world.FindObjectOfType<NoUpdate>(), b->GetComponent<NoUpdate>());
    // Destruction waits for the end of the frame, but lookups stop returning the object at once.
    // No frame runs before the checks below.
    world.Destroy(b);
    EXPECT_EQ(world.Find("Panel"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<NoUpdate>(), nullptr);
    a->SetActive(true);
    EXPECT_EQ(world.Find("Panel"), a);
    // The inner call makes Bough under the panel and the outer one makes Slot1 under Bough, which
    // gives the three-level path looked up below.
    GameObject* slot =
        world.CreateObject("Slot1", &world.CreateObject("Bough", &a->transform())->transform());
    // The destroyed panel of the same name has not been removed yet, so the path must resolve
    // through the live one.
    EXPECT_EQ(world.Find("Panel/Bough/Slot1"), slot);
}

TEST_F(WorldTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    GameObject* root = world.CreateObject("root");
    GameObject* off = world.CreateObject("off", &root->transform());
    GameObject* on = world.CreateObject("on", &root->transform());
    auto* hidden = off->AddComponent<NoUpdate>();
    auto* shown = on->AddComponent<NoUpdate>();
    off->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<NoUpdate>(), shown);
    // The inactive child was created first, so it comes first once inactive objects are included.
    EXPECT_EQ(root->GetComponentInChildren<NoUpdate>(true), hidden);
    // The search upwards begins with the object itself, not with its parent.
    EXPECT_EQ(on->GetComponentInParent<NoUpdate>(), shown);
}

// Instantiates a template from its Awake, as a controller building its board does.
class Builder : public Component {
public:
    explicit Builder(Events* log) : log(log) {}

protected:
    void Awake() override {
        log->push_back("builder Awake begin");
        // Runs a second Instantiate while the outer one is still waking its tree. The template is
        // called before this returns, so capturing this by pointer is enough.
        world().Instantiate([this](World& w, Transform* parent) {
            GameObject* o = w.CreateObject("built", parent);
            o->AddComponent<Recorder>(log, "built");
            return o;
        });
        log->push_back("builder Awake end");
    }
    void OnEnable() override { log->push_back("builder OnEnable"); }

private:
    Events* log;
};

TEST_F(WorldTest, TemplateBuiltInsideAwakeDoesNotEnableItsBuilderEarly) {
    world.Instantiate([this](World& w, Transform* parent) {
        GameObject* o = w.CreateObject("builder", parent);
        o->AddComponent<Builder>(&events);
        o->AddComponent<Recorder>(&events, "sibling");
        return o;
    });
    // The inner build wakes its own tree and nothing more. The outer components still waiting stay
    // asleep until the builder's Awake has returned, and then each gets Awake and OnEnable before
    // the next one wakes.
    EXPECT_EQ(events,
              (Events{"builder Awake begin", "built Awake", "built OnEnable", "builder Awake end",
                      "builder OnEnable", "sibling Awake", "sibling OnEnable"}));
}

}  // namespace
}  // namespace engine::testing
