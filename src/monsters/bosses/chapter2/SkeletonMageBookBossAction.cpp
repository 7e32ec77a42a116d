/*
 * Wires up a caster that enters through Spawn, walks, and then idles before each choice of spell.
 * Walk and Damage both lead to Idle, so the choice between the two spells is made in one place.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Calls down fire balls, or sends out rings of tornadoes.
class SkeletonMageBookBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Equal bounds make the wait a fixed 2.6, and bCollsion is off while the boss is still
        // appearing.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn",
                                      {.fMin = 2.6f, .fMax = 2.6f, .eNextAction = Walk, .bCollsion = false});
        // The two spells have one slot each, so neither is favoured by the list.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = 1.2f, .fMax = 1.5f, .eNextAction = Attck, .arrAction = {Attck, Attck2}});
        Add<BowAttackAction>(Attck2, "Attack2", {.fScale = 1, .iAttackTic = 40, .iCount = 2});
        Add<BowAttackAction>(Attck, "Attack1", {.fScale = 3, .iAttackTic = 40, .iCount = 4});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Idle});
    }
};

const Behaviour<SkeletonMageBookBossAction> kSkeletonMageBookBoss(eMonster::SkeletonMageBookBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
