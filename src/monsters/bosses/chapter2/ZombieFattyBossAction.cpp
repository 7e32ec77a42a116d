/*
 * Builds a boss that rolls in two stages and then spits. Idle goes to AttackStart or straight to
 * Walk; AttackStart leads to Attck, Attck to Walk, and Walk to the volleys. Both branches
 * therefore end in the spitting.
 */
#include "data/UserInfoManager.h"
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rolls from wall to wall, spilling poison, then spits four volleys of it.
class ZombieFattyBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Chapter 5 shortens the rest from 1.8 to 3.5 down to 1.5 to 2. The chapter is read once,
        // when the states are set up.
        const bool eager = SelectedChapter() == 5;
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn1",
                                      {.fMin = 3.1f, .fMax = 3.1f, .eNextAction = Idle, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = eager ? 1.5f : 1.8f,
                                       .fMax = eager ? 2 : 3.5f,
                                       .eNextAction = AttackStart,
                                       .arrAction = {AttackStart, Walk}});
        Add<CollsionMoveAttackAction>(
            Attck, "AttackLoop",
            {.eNext = Walk, .fMoveSpeedRatio = 0.75f, .bDirection = false, .iCount = 4, .fCrateTime = 2.5f});
        Add<BowAttackAction>(Attck2, "Attack", {.fScale = 2.8f, .iAttackTic = 35, .iCount = 4});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Attck2});
        // The wind-up is a state apart because it has its own clip and settings; it must name
        // Attck as next, or the roll proper would not follow.
        Add<CollsionMoveAttackAction>(
            AttackStart, "AttackStart",
            {.eNext = Attck, .fMoveSpeedRatio = 0.8f, .bDirection = true, .iCount = 0, .fCrateTime = -1});
    }
};

const Behaviour<ZombieFattyBossAction> kZombieFattyBoss(eMonster::ZombieFattyBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
