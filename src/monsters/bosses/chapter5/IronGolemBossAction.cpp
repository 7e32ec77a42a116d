/*
 * Builds the state table of a boss that alternates between a floor attack, Attck, and a leap,
 * Attck2. Idle picks the next step, and both attacks return to it.
 */
#include "monsters/Behaviour.h"
#include "monsters/states/BoxAttackAction.h"

namespace ql {
namespace {

/// Strikes all of the floor but a few cells, or leaps and lands in a cross of shock waves.
class IronGolemBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // In an even draw Attck has two chances in four. Walk goes on to Attck2, so the leap gets
        // the other two.
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Attck, .arrAction = {Attck, Walk, Attck2, Attck}});
        Add<StabAttckAction>(
            Attck3, "Attack2",
            {.fAniSpeed = 1.3f, .fStartMove = 0.2f, .fEndMove = 0.34f, .fAttackSpeed = 3, .eNextAction = Attck2});
        Add<DieAction>(Die, "Die");
        // Leads to Walk and so to Attck2: a hit is answered with the leap, not with a rest in
        // Idle.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.8f});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Attck2});
        Add<AttackJumpAction>(Attck2, "Attack5",
                              {.fStartMove = 0.0214f,
                               .fEndMove = 0.57f,
                               .eNext = Idle,
                               .fJumpLen = 5,
                               .fStartAttack = 0.6f,
                               .fEndAttack = 0.79f,
                               .fEffectScale = 1.7f});
        // The centre is a constant, not read from pActor, so nothing here adjusts it if the golem
        // is placed elsewhere.
        Add<BoxAttackAction>(Attck, "Attack6",
                             {.vCenter = {-4, 0.25f, 77}, .vSize = {4, 6}, .eNext = Idle, .iPassCount = 4});
    }
};

const Behaviour<IronGolemBossAction> kIronGolemBoss(eMonster::IronGolemBoss);

}  // namespace

}  // namespace ql
