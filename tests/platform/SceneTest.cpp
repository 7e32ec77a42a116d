/*
 * Checks the life of objects and components: creation, frame order, delayed work, scene changes,
 * cloning, templates and poses. Probe components write what happens to them into one global
 * Journal, and a test takes the lines out to compare them. Because taking also empties the
 * Journal, each comparison covers what happened since the previous take. Most delayed effects need
 * driver.Frame() or driver.Wait() before they show.
 */
#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, so lines from different objects stay in the order in which they happened.
struct Journal {
    std::vector<std::string> lines;
};

// Leaves the Journal empty, so tests also call it just to drop lines they do not care about.
std::vector<std::string> TakeJournal() {
    return std::exchange(Global<Journal>().lines, {});
}

/// Writes down what happens to it.
class Probe : public Component {
public:
    // What is listed here can be set from a template by name, such as number or other, and the
    // handlers can be named in an action, such as Probe.Note(hi).
    void Describe(Members& members) override {
        QL_FIELDS(number, other, friends, action, tracesFrames);
        QL_HANDLERS(Note, Fail);
    }

    void Note(const std::string& what) { Global<Journal>().lines.push_back(Owner().name + " " + what); }
    void Fail() { throw std::runtime_error("boom"); }
    // The text is taken by value because the coroutine keeps it across the wait; a reference to
    // the caller's string could be dead by the time Note runs.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

    int number = 0;
    Ref<Probe> other;
    std::vector<Ref<Object>> friends;
    Action action;
    bool tracesFrames = false;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Trace("step"); }
    void OnUpdate() override { Trace("update"); }
    void OnLateUpdate() override { Trace("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    // The flag is off by default, so frame messages do not crowd the Journal in tests that compare
    // other events.
    void Trace(const std::string& what) {
        if (tracesFrames) Note(what);
    }
};

QL_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    // The frame lets OnStart run, and the Journal is emptied afterwards, so a test starts without
    // the created, enabled and start lines. Anything written before the call is dropped as well.
    Ref<Probe> StartedProbe() {
        const Ref<Probe> probe = Object::Create("P")->Add<Probe>();
        driver.Frame();
        TakeJournal();
        return probe;
    }
};

TEST_F(SceneTest, ComponentsAreCreatedWhenFirstActiveAndStartedOutsideTheClone) {
    const Ref<Object> a = Build("{name: A, Probe: {}, children: {B: {Probe: {}}, C: {active: false, Probe: {}}}}");
    // The whole tree is created before any of it is enabled, and start waits for the next frame. C
    // is inactive throughout, so it appears neither here nor among the destroyed.
    EXPECT_THAT(TakeJournal(), ElementsAre("A created", "B created", "A enabled", "B enabled"));
    driver.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("A start", "B start"));

    a->Find("B")->SetActive(false);
    a->Find("B")->SetActive(true);
    // Destroy takes effect during the next frame, which is why the reference still holds right
    // after the call. B was already started, so enabling it again gives no second start.
    a->Destroy();
    EXPECT_TRUE(a);
    driver.Frame();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("B disabled", "B enabled", "A disabled", "B disabled", "A destroyed", "B destroyed"));
}

TEST_F(SceneTest, AFrameRunsInOrder) {
    const Ref<Probe> probe = StartedProbe();
    probe->tracesFrames = true;
    // The three are queued in a different order from the one expected, so the result shows the
    // frame's own order and not that of the requests.
    probe->StartRoutine(probe->NoteAfter(EndOfFrame(), "end"));
    probe->StartRoutine(probe->NoteAfter(NextFrame(), "routine"));
    probe->CallAfter(0, Bind(probe, &Probe::Note, "call"));
    driver.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("P step", "P update", "P call", "P routine", "P late", "P end"));
}

TEST_F(SceneTest, AStallCostsAFewStepsAtMost) {
    driver.Skip(30);
    driver.Frame();
    // Thirty seconds would be 1500 steps of 0.02 seconds. One frame runs no more than 5 of them,
    // while real time still counts the whole stall.
    EXPECT_EQ(Time::StepCount(), 5);
    EXPECT_GT(Time::Real(), 30);
}

TEST_F(SceneTest, DeadRefsThrowAndDeadActionsAreSkipped) {
    const Ref<Probe> probe = StartedProbe();
    const Action note = Bind(probe, &Probe::Note, "called");
    // Two actions are equal when target and handler match; the arguments do not count. This lets a
    // call be found again from another action, without knowing its text.
    EXPECT_EQ(note, Action(Bind(probe, &Probe::Note, "other words")));
    EXPECT_NE(note, Action(Bind(probe, &Probe::Fail)));
    EXPECT_NE(note, Action(Bind(StartedProbe(), &Probe::Note, "called")));

    probe->Owner().DestroyNow();
    // If the old reference went by slot alone, it would now find the new probe, and the checks
    // below would fail. The call also empties the Journal, so the final check sees just what
    // note() writes.
    StartedProbe();  // takes over the dead one's slot
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->number, std::logic_error);
    note();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(SceneTest, RoutinesEndWithActivityAndTasksAndCallsWithLife) {
    for (const bool destroy : {false, true}) {
        const Ref<Probe> probe = StartedProbe();
        probe->StartRoutine(probe->NoteAfter(Seconds(0.1), "routine"));
        probe->StartTask(probe->NoteAfter(Seconds(0.1), "task"));
        probe->CallAfter(0.2f, Bind(probe, &Probe::Note, "call"));
        // Switching the object off ends the routine but lets the task and the call run on;
        // destroying it ends all three.
        destroy ? probe->Owner().DestroyNow() : probe->Owner().SetActive(false);
        // Drops the disabled or destroyed lines, leaving just what the delayed work writes.
        TakeJournal();
        driver.Wait(1);
        EXPECT_EQ(TakeJournal(), (destroy ? std::vector<std::string>{} : std::vector<std::string>{"P task", "P call"}));
    }
}

TEST_F(SceneTest, OnlyRealTimePassesInAPause) {
    const Ref<Probe> probe = StartedProbe();
    const Action tick = Bind(probe, &Probe::Note, "tick");
    probe->StartRoutine(probe->NoteAfter(Seconds(0.5), "game"));
    probe->StartRoutine(probe->NoteAfter(RealTime(500), "real"));
    probe->CallRepeating(0.2f, 0.2f, tick);
    Time::SetScale(0);
    // With the scale at 0, a second of waiting moves the real-time wait to its end, while the game
    // wait and the repeating call stand still.
    driver.Wait(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("P real"));

    Time::SetScale(1);
    // Ticks come at 0.2 and 0.4 and the routine ends at 0.5. Cancelling at 0.55 is before the
    // third tick at 0.6, so the following second adds nothing.
    driver.Wait(0.55);
    probe->CancelCalls(tick);
    driver.Wait(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("P tick", "P tick", "P game"));
}

TEST_F(SceneTest, AnErrorIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> probe = StartedProbe();
    probe->CallAfter(0, Bind(probe, &Probe::Fail));
    // Due at the same moment as the failing call and queued after it, so it shows that the error
    // stops neither the remaining calls nor the frame.
    probe->CallAfter(0, Bind(probe, &Probe::Note, "after"));
    driver.Frame();
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
    EXPECT_THAT(TakeJournal(), ElementsAre("P after"));
}

TEST_F(SceneTest, ScenesChangeBetweenFrames) {
    Assets::Provide("scenes/One.yaml", "children: {Kept: {}, Lost: {}}");
    Assets::Provide("scenes/Two.yaml", "children: {Second: {}}");
    Assets::Provide("scenes/Room.yaml", "children: {Wall: {}}");
    Scenes::Load("One");
    Scenes::LoadAdditive("Room");
    // Load and LoadAdditive take effect in the next frame, so nothing of One can be found yet.
    EXPECT_FALSE(Scenes::Find("Kept"));
    driver.Frame();
    ASSERT_TRUE(Scenes::Find("Wall"));

    // Created in code after both scenes are in, it belongs to One and not to Room. It therefore
    // survives the unloading of Room but goes when Two replaces One.
    const Ref<Object> orphan = Object::Create("Orphan");
    Scenes::Unload("Room");
    driver.Frame();
    EXPECT_FALSE(Scenes::Find("Wall"));
    EXPECT_TRUE(orphan);

    Scenes::Find("Kept")->KeepAcrossScenes();
    Scenes::Load("Two");
    driver.Frame();
    EXPECT_FALSE(orphan || Scenes::Find("Lost"));
    EXPECT_TRUE(Scenes::Find("Kept") && Scenes::Find("Second"));
}

TEST_F(SceneTest, AClonePointsIntoItselfAndKeepsOutsideReferences) {
    const Ref<Object> outside = Object::Create("Outside");
    // Both other and action lead to Kid, inside the tree that will be cloned, while friends below
    // mixes an outside object with Kid.
    const Ref<Object> original =
        Build("{Probe: {other: Kid, action: 'Kid:Probe.Note(hi)'}, children: {Kid: {Probe: {}}}}");
    original->Get<Probe>()->number = 7;
    original->Get<Probe>()->friends = {outside, original->Find("Kid")};

    const Ref<Object> clone = Templates::Clone(*original);
    const Probe& probe = *clone->Get<Probe>();
    // Renaming the clone's child tells it apart from the original's Kid, so the names below reveal
    // which of the two a reference or action reaches.
    clone->Find("Kid")->name = "Copy";
    EXPECT_EQ(probe.number, 7);
    EXPECT_EQ(probe.other->Owner().name, "Copy");
    EXPECT_THAT(probe.friends, ElementsAre(outside, clone->Find("Copy")));
    TakeJournal();
    probe.action();
    EXPECT_THAT(TakeJournal(), ElementsAre("Copy hi"));
}

TEST_F(SceneTest, TemplatesBuildOnOneAnother) {
    Assets::Provide("templates/Base.yaml", R"(
        params: {n: 1, word: a}
        Probe: {number: $n, friends: ./*}
        layer: UI
        children: {Body: {tag: x$(word), children: {Old: {}}}, Gone: {}})");
    // The outer template overrides n, removes Gone, puts New before Body and changes Old through
    // its path. The word keeps its default a, so the tag becomes xa.
    const Ref<Object> object =
        Build("{use: Base, with: {n: 5}, children: {Gone: remove, Body/Old: {at: [1, 2]}, New: {before: Body}}}");
    const Probe& probe = *object->Get<Probe>();
    EXPECT_EQ(probe.number, 5);
    EXPECT_THAT(probe.friends, ElementsAre(object->Find("New"), object->Find("Body")));
    EXPECT_EQ(object->Find("Body")->tag, "xa");
    // A leading ~ searches at any depth. Old has no layer of its own and takes UI, number 5, from
    // the root.
    EXPECT_EQ(object->Find("~Old")->layer, 5);
    EXPECT_THAT(object->Find("Body/Old")->Position(), IsNear({1, 2, 0}));
}

TEST_F(SceneTest, AFaultyTemplateNamesFileAndLine) {
    for (const std::string fault :
         {"Nothing: {}", "Probe: {nothing: 1}", "Probe: {number: x}", "Probe: {other: Nowhere}", "colour: red",
          "Probe: {action: Probe.Nothing}", "Probe: {action: Probe.Note}", "use: Missing", "use: Bad", "at: [1]",
          "layer: Nowhere", "children: {A/B: {}}", "tag: again", "at: ]"}) {
        Assets::Provide("templates/Bad.yaml", "tag: fine\n" + fault);
        EXPECT_THAT([] { Templates::Clone("Bad"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("assets/templates/Bad.yaml:2: ")))
            << fault;
    }
}

TEST_F(SceneTest, PosesFollowTheHierarchy) {
    const Ref<Object> parent = Build("{at: [1, 0, 0], turn: 90, scale: 2, children: {Kid: {at: [0, 0, 1]}}}");
    const Ref<Object> kid = parent->Child(0);
    // The kid's offset of 1 forward is doubled by the scale and turned towards x, so it lies at 1
    // + 2 = 3.
    EXPECT_THAT(kid->Position(), IsNear({3, 0, 0}));
    // Leaving the parent keeps the world pose: position, turn and scale of the parent move into
    // the kid's local values.
    kid->SetParent(nullptr);
    EXPECT_THAT(kid->LocalPosition(), IsNear({3, 0, 0}));
    EXPECT_THAT(kid->Forward(), IsNear(kRight));
    EXPECT_THAT(kid->LocalScale(), IsNear(Vec3(2)));
    kid->SetEuler({-30, 200, 10});
    // Angles come back between 0 and 360, so -30 reads as 330.
    EXPECT_THAT(kid->Euler(), IsNear({330, 200, 10}, 0.01f));
}

// Moves one unit per second, and only in fixed steps, so its position stands still between them.
class Walker : public Component {
    void OnFixedStep() override { Owner().SetPosition(Owner().Position() + kRight * Time::Delta()); }
};

TEST_F(SceneTest, FixedStepMotionIsDrawnEvenly) {
    const Ref<Object> walker = Object::Create("Walker");
    walker->Add<Walker>();
    driver.Wait(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = walker->DrawPosition().x;
        driver.Frame();
        // The position itself advances in whole steps, but the drawn one must move by exactly one
        // frame's time in each frame.
        EXPECT_NEAR(walker->DrawPosition().x - before, Driver::kFrameSeconds, 1e-4);
    }
    // A position set from outside is drawn at once, without gliding there from the old one.
    walker->SetPosition({1, 0, 0});
    EXPECT_THAT(walker->DrawPosition(), IsNear({1, 0, 0}));
}

}  // namespace
}  // namespace ql
