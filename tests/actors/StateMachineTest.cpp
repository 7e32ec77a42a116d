/*
 * Checks in what order a state machine calls the hooks of its states and when it changes its ids
 * around them. Probe states write their hooks into one shared list, each with the id the machine
 * holds at that moment, and the tests compare this list with the expected sequence. Clip and
 * machine move separately here: Steps plays the animation on, while the hooks of a step come from
 * calling FixedStep.
 */
#include "actors/machine/LocalAction.h"
#include "platform/animation/Animation.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using enum eAction;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down each hook, with the id that the machine shows meanwhile.
class Probe : public LocalAction {
public:
    struct Options {
        std::vector<std::string>* calls = nullptr;
        eAction next = None;
        eAction onEntry = None;
    };

    Probe(const StateSetup& setup, Options options) : LocalAction(setup, {options.next}), options_(options) {}

    void OnEnter(eAction, int iFrame) override {
        Note(fmt::format("enter({})", iFrame));
        if (options_.onEntry != None) ChangeTo(options_.onEntry);
    }
    void OnExit(eAction, int) override { Note("exit"); }
    void OnChangeAnim(eAction to, int) override { Note("fade to " + EnumName(to)); }
    void OnFixedUpdate(eAction) override { Note("step"); }
    void OnEndAnim(eAction state, int iFrame) override {
        // Noted before the base class acts, since that may change state at once and so add further
        // hooks.
        Note("end");
        LocalAction::OnEndAnim(state, iFrame);
    }

private:
    void Note(const std::string& hook) const {
        options_.calls->push_back(
            fmt::format("{} {} in {}", EnumName(m_eStateID), hook, EnumName(m_QVAction.m_eStateID)));
    }

    const Options options_;
};

struct Machine : QVAction {
    using QVAction::Add;
    using QVAction::init;
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        machine.init(animation.Get(), nullptr, Idle);
        Add(Idle, "Loop");
    }

    Probe& Add(eAction id, const char* clip, eAction next = None, eAction onEntry = None) {
        return machine.Add<Probe>(id, clip, {&calls_, next, onEntry});
    }
    // Hands over the list and leaves it empty, so a test sees just the hooks since it last asked.
    std::vector<std::string> Calls() { return std::exchange(calls_, {}); }

    Ref<Animation> animation =
        Build("Animation: {defaultClip: Loop, clips: {Loop: {length: 1, loop: true}, Once: {length: 0.4}}}")
            ->Get<Animation>();
    Machine machine;

private:
    std::vector<std::string> calls_;
};

TEST_F(StateMachineTest, AChangeFadesLeavesAndEntersAndOnlyThenChangesTheIds) {
    Add(Attck, "Once").m_fTimeScale = 2;
    machine.ChangeToState(Attck);
    EXPECT_THAT(Calls(), ElementsAre("Idle fade to Attck in Idle", "Idle exit in Idle", "Attck enter(-1) in Idle"));
    EXPECT_EQ(machine.m_eStateID, Attck);
    EXPECT_EQ(machine.m_eBeforeStateID, Idle);

    // Five steps of 0.02 s at double speed play 0.2 s of the 0.4 s clip, hence 0.5. Asking for the
    // current state then enters it again with 0 instead of -1, without a fade, an exit or a
    // rewind.
    Steps(5);
    EXPECT_NEAR(machine.GetAniNow(), 0.5f, 1e-4f);
    machine.ChangeToState(Attck);
    EXPECT_THAT(Calls(), ElementsAre("Attck enter(0) in Attck"));
    EXPECT_NEAR(machine.GetAniNow(), 0.5f, 1e-4f);
    EXPECT_EQ(machine.m_eBeforeStateID, Idle);
}

TEST_F(StateMachineTest, TheEndOfAClipPassesThroughTheQueuedStateToTheOwnNextOne) {
    Add(Damage, "Once", Walk);
    Add(Walk, "Loop");
    machine.ChangeToState(Damage);
    Calls();
    // Queued although there is no such state to change to.
    machine.ChangeToState(Roar, 0.2f, Idle);
    machine.FixedStep();
    EXPECT_THAT(Calls(), ElementsAre("Damage step in Damage"));

    // 21 steps are 0.42 s, just past the 0.4 s clip. The one machine step after that makes both
    // changes, to the queued Idle and on to Walk.
    Steps(21);
    machine.FixedStep();
    EXPECT_THAT(Calls(), ElementsAre("Damage step in Damage", "Damage end in Damage", "Damage fade to Idle in Damage",
                                     "Damage exit in Damage", "Idle enter(-1) in Damage", "Idle fade to Walk in Idle",
                                     "Idle exit in Idle", "Walk enter(-1) in Idle"));
    EXPECT_EQ(machine.m_eNextStateID, None);
}

TEST_F(StateMachineTest, AStateWithNowhereToGoEndsItsClipInEveryStep) {
    Add(Die, "Once");
    machine.ChangeToState(Die);
    Steps(21);
    Calls();
    machine.FixedStep();
    machine.FixedStep();
    EXPECT_THAT(Calls(), ElementsAre("Die step in Die", "Die end in Die", "Die step in Die", "Die end in Die"));
}

// The ids still say Idle while Attck is entered, so the inner change leaves Idle a second time. It
// sets the current id to Walk; then the outer change finishes, moves Walk to the before id and
// puts Attck in its place. Walk's clip stays, as the outer fade came before the entry.
TEST_F(StateMachineTest, AChangeInsideAnEntryLeavesTheOuterStateCurrentUnderTheInnerClip) {
    Add(Attck, "Loop", None, Walk);
    Add(Walk, "Once");
    machine.ChangeToState(Attck);
    EXPECT_THAT(Calls(), ElementsAre("Idle fade to Attck in Idle", "Idle exit in Idle", "Attck enter(-1) in Idle",
                                     "Idle fade to Walk in Idle", "Idle exit in Idle", "Walk enter(-1) in Idle"));
    EXPECT_EQ(machine.m_eStateID, Attck);
    EXPECT_EQ(machine.m_eBeforeStateID, Walk);
    EXPECT_TRUE(animation->IsPlaying("Once"));
}

TEST_F(StateMachineTest, WithoutAnAnimationThereAreNoClipHooksAndWithoutAStateNoHooksAtAll) {
    machine.init(nullptr, nullptr, Idle);
    Add(Walk, "Once", Idle);
    machine.ChangeToState(Walk);
    machine.FixedStep();
    EXPECT_THAT(Calls(), ElementsAre("Idle exit in Idle", "Walk enter(-1) in Idle", "Walk step in Walk"));

    // Roar was never added, so the machine has an id but no state to call.
    machine.init(nullptr, nullptr, Roar);
    machine.FixedStep();
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace ql
