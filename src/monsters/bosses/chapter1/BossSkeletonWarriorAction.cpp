/*
 * Builds a boss whose melee blows are reached by running. Idle picks Walk, Run or the ice ring;
 * Walk leads to the sword and Run to the shield, so neither blow stands in Idle's own list.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"

namespace ql {
namespace {

/// Runs the heroine down with sword and shield, or whirls out a ring of homing ice.
class BossSkeletonWarriorAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Of the ten slots Attck2 has five, Walk three and Run two. The wait can be as short as 0,
        // so one move may follow straight on another.
        Add<IdleToRunOrAttckAction>(Idle, "Idle",
                                    {.arrAction = {Walk, Attck2, Run, Attck2, Walk, Run, Attck2, Walk, Attck2, Attck2},
                                     .fMin = 0,
                                     .fMax = 0.5f});
        Add<StabAttckAction>(Attck, "Attack",
                             {.fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 1.5f, .fAngle = 60});
        Add<StabAttckAction>(Attck3, "ShieldBash",
                             {.fAniSpeed = 0.8f,
                              .fStartMove = 0,
                              .fEndMove = 0.4f,
                              .fAttackSpeed = 0.55f,
                              .fAngle = 90,
                              .fMinAngle = -10});
        // The waits are one of 30 and twenty of 1, which puts the last of the 21 shots at 50.
        Add<BowAttackAction>(Attck2, "Attack2",
                             {.fScale = 0.4f,
                              .iAttackTic = 20,
                              .iCount = 1,
                              .arrCrateTiming = ShotSeries({.first = 30, .gap = 1, .shots = 21})});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        // Walk and Run share a clip and differ in what ends them: Walk turns into the sword blow
        // at 1.5, Run into the shield bash at 3, twice as far out.
        Add<PcTargetRunAction>(Walk, "Run", {.eNextAction = Attck, .fCheckLen = 1.5f});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck3, .fCheckLen = 3});
    }
};

const Behaviour<BossSkeletonWarriorAction> kBossSkeletonWarrior(eMonster::BossSkeletonWarrior);

}  // namespace

}  // namespace ql
