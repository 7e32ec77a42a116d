/*
 * Checks the scheduler's timers, update actions and one-shot waits, the lifetime of the services
 * behind Single, and how KXEvent tells its listeners apart. Callbacks add to counters or lists,
 * the driver advances time, and the totals show what ran and in which order. Counter is the bound
 * target, whose death must silence its callbacks.
 */
#include "framework/Single.h"
#include "platform/core/Assets.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using testing::ElementsAre;

class Counter : public Component {
public:
    void Count(int* calls) { ++*calls; }
    // A call without arguments is heard as 0, and an argument of another type throws
    // std::bad_cast.
    void Hear(Tracked*, const EventArgs* args) { heard.push_back(Single::Event()->GetArgs<int>(args)); }

    std::vector<int> heard;
};

class SchedulerTest : public EngineTest {
protected:
    static Ref<Counter> NewCounter() { return Object::Create("Counter")->Add<Counter>(); }

    // Takes the objects of the old scene with it, counters included. The frame after Load lets the
    // change finish before the caller looks.
    void ChangeScene() {
        Assets::Provide("scenes/Empty.yaml", "children: {}");
        Scenes::Load("Empty");
        driver.Frame();
    }
};

TEST_F(SchedulerTest, TimersRunThroughAPauseAndASceneChangeUnlessTheirTargetIsGone) {
    int ofLambda = 0, ofDeadTarget = 0;
    Time::SetScale(0);
    Single::Coroutine()->WaitTime([&] { ++ofLambda; }, 1.25f);
    Single::Coroutine()->WaitTime(Bind(NewCounter(), &Counter::Count, &ofDeadTarget), 1);
    ChangeScene();
    // The frame in ChangeScene and these 1.2 seconds stay just below the delay of 1.25, and the
    // next 0.1 crosses it. The time scale is 0 throughout, so the timers must count unscaled time.
    driver.Wait(1.2);
    EXPECT_EQ(ofLambda, 0);
    driver.Wait(0.1);
    EXPECT_EQ(ofLambda, 1);
    driver.Wait(2);
    EXPECT_EQ(ofLambda, 1);
    EXPECT_EQ(ofDeadTarget, 0);
}

TEST_F(SchedulerTest, ATimerThatThrowsIsReportedOnceAndLaterOnesStillFire) {
    int calls = 0;
    Single::Coroutine()->WaitTime([] { throw std::runtime_error("on purpose"); }, 0.1f);
    // The first of these is due together with the throwing timer, which was added before it, so
    // the exception must not cut that round short.
    for (const float delay : {0.1f, 0.5f}) Single::Coroutine()->WaitTime([&] { ++calls; }, delay);
    driver.Wait(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SchedulerTest, AnActionAddedTwiceRunsTwiceAFrameAndIsRemovedOneAtATime) {
    int calls = 0;
    const Action count = Bind(NewCounter(), &Counter::Count, &calls);
    Single::Coroutine()->Add_UpdateAction(count);
    Single::Coroutine()->Add_UpdateAction(count);
    driver.Frame();
    Single::Coroutine()->Del_UpdateAction(count);
    driver.Frame();
    // Two calls in the first frame and one in the second, as the removal took away a single entry.
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, OneShotWaitsEndInTheirOrder) {
    std::vector<std::string> ended;
    KXCoroutineSGT& scheduler = *Single::Coroutine();
    // Registered in the reverse of the expected order. If the half second ran on through the pause
    // while physics steps stood still, the routine would overtake the step.
    scheduler.Routine([&] { ended.push_back("routine"); }, scheduler.InvokeToWaitTime(nullptr, 0.5f));
    scheduler.NextFixed([&] { ended.push_back("step"); });
    scheduler.NextUpdate([&] { ended.push_back("frame"); });
    Time::SetScale(0);
    driver.Wait(1);
    Time::SetScale(1);
    driver.Wait(1);
    EXPECT_THAT(ended, ElementsAre("frame", "step", "routine"));
}

TEST_F(SchedulerTest, OnlyTheSchedulerOutlivesASceneAndNoServiceHasATwin) {
    const Ref<KXCoroutineSGT> scheduler = Single::Coroutine();
    const Ref<KXPhysicsSGT> physics = Single::Physics();
    const Ref<KXPhysicsSGT> twin = Object::Create("Twin")->Add<KXPhysicsSGT>();
    driver.Frame();
    // The second instance is destroyed within a frame and the first stays in use.
    EXPECT_FALSE(twin);
    EXPECT_EQ(Single::Physics(), physics);
    ChangeScene();
    EXPECT_FALSE(physics);
    EXPECT_EQ(Single::Physics()->Owner().Parent()->name, "KXSingletons (Destroy)");
    EXPECT_EQ(Single::Coroutine(), scheduler);
}

TEST_F(SchedulerTest, AnEventRefusesTheSameMethodOfAnotherObjectUnlessToldToTellThemApart) {
    const Ref<Counter> first = NewCounter(), second = NewCounter();
    KXEvent event(Bind(first, &Counter::Hear));
    // Refused, so the value 1 reaches only the first counter. Once the second is accepted below,
    // both hear 0, and after the removal only the second hears 3.
    event.Add(Bind(second, &Counter::Hear), false);
    event.CallBack(nullptr, 1);
    event.Add(Bind(second, &Counter::Hear), true);
    event.CallBack(nullptr);
    event.Del(Bind(first, &Counter::Hear));
    event.CallBack(nullptr, 3);
    EXPECT_THAT(first->heard, ElementsAre(1, 0));
    EXPECT_THAT(second->heard, ElementsAre(0, 3));
    EXPECT_THROW(event.CallBack(nullptr, Vec2()), std::bad_cast);
}

}  // namespace
}  // namespace ql
