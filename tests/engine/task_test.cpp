// Tasks: routines bound to no object, advancing only while the app is in front.

#include <gtest/gtest.h>

#include "world_fixture.h"

namespace engine::testing {
namespace {

Routine Delay(float seconds, const World* world, std::int64_t* doneAt) {
    co_await Wait::Realtime(seconds);
    *doneAt = world->time().frameCount();
}

class TaskStarter : public Component {
public:
    std::int64_t doneAt = -1;
    Coroutine task;

protected:
    void Start() override { task = world().RunTask(Delay(0.5f, &world(), &doneAt)); }
};

TEST_F(WorldTest, TaskKeepsRunningWhenItsStarterIsDeactivated) {
    GameObject* o = world.CreateObject("starter");
    auto* starter = o->AddComponent<TaskStarter>();
    RunFrames(1);
    o->SetActive(false);
    RunFrames(31);
    EXPECT_EQ(starter->doneAt, 31);
    EXPECT_FALSE(world.IsTaskRunning(starter->task));
}

TEST_F(WorldTest, TaskOutlivesTheObjectThatStartedIt) {
    std::int64_t doneAt = -1;
    GameObject* o = world.CreateObject("starter");
    o->AddComponent<TaskStarter>();
    RunFrames(1);
    // The starter's field dies with it, so watch a second task of our own.
    world.RunTask(Delay(0.25f, &world, &doneAt));
    world.Destroy(o);
    RunFrames(20);
    EXPECT_EQ(doneAt, 16);
    EXPECT_EQ(world.taskCount(), 1u);  // the starter's own, longer task goes on
}

TEST_F(WorldTest, TaskDoesNotAdvanceWhileTheAppIsPaused) {
    std::int64_t doneAt = -1;
    RunFrames(1);
    world.RunTask(Delay(0.5f, &world, &doneAt));
    RunFrames(10);
    world.SetPaused(true);
    RunFrames(600);  // ten seconds in the background
    EXPECT_EQ(doneAt, -1);
    world.SetPaused(false);
    RunFrames(19);
    EXPECT_EQ(doneAt, -1);
    RunFrames(1);
    EXPECT_EQ(doneAt, 1 + 10 + 600 + 20);
}

TEST_F(WorldTest, ComponentRealtimeWaitKeepsCountingWhilePaused) {
    // Component routines follow real time; only tasks are held back by a pause.
    std::int64_t doneAt = -1;
    class Starter : public Component {
    public:
        explicit Starter(std::int64_t* doneAt) : doneAt(doneAt) {}

    protected:
        void Start() override { StartCoroutine(Delay(0.5f, &world(), doneAt)); }

    private:
        std::int64_t* doneAt;
    };
    world.CreateObject("s")->AddComponent<Starter>(&doneAt);
    RunFrames(1);
    world.SetPaused(true);
    RunFrames(30);
    EXPECT_EQ(doneAt, 31);
}

TEST_F(WorldTest, StopTaskEndsIt) {
    std::int64_t doneAt = -1;
    const Coroutine task = world.RunTask(Delay(0.1f, &world, &doneAt));
    ASSERT_TRUE(world.IsTaskRunning(task));
    RunFrames(2);
    world.StopTask(task);
    RunFrames(20);
    EXPECT_EQ(doneAt, -1);
    EXPECT_FALSE(world.IsTaskRunning(task));
}

TEST_F(WorldTest, PauseAndResumeReachEveryActiveComponent) {
    world.CreateObject("a")->AddComponent<Recorder>(&events, "a");
    GameObject* off = world.CreateObject("off");
    off->AddComponent<Recorder>(&events, "off");
    off->SetActive(false);
    events.clear();
    world.SetPaused(true);
    world.SetPaused(true);  // no second call for the same state
    world.SetPaused(false);
    EXPECT_EQ(events, (std::vector<std::string>{"a Pause", "a Resume"}));
}

}  // namespace
}  // namespace engine::testing
