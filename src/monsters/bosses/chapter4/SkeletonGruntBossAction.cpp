/*
 * Builds the state table of a boss with two main attacks, the jump Attck and the spin. Idle is the
 * hub that picks between them, with an occasional Walk. The spin is split over three keys,
 * AttackStart, Attck4 and AttackEnd, each with its own clip. Spawn comes first and leads into
 * Idle.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"

namespace ql {
namespace {

/// Leaps in behind a great shock wave, or spins on the spot, flinging shots all round.
class SkeletonGruntBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3.2f, .fMax = 3.2f, .eNextAction = Idle, .bCollsion = false, .bGuidLine = false});
        // Repeated entries act as weights: in an even draw, Attck and AttackStart get three
        // chances in seven each, and Walk gets one.
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle",
            {.fMin = 1,
             .fMax = 3.5f,
             .eNextAction = AttackStart,
             .arrAction = {Attck, AttackStart, Attck, AttackStart, Attck, AttackStart, Walk}});
        Add<StabAttckAction>(
            Attck3, "Attack2",
            {.fAniSpeed = 1.3f, .fStartMove = 0.2f, .fEndMove = 0.34f, .fAttackSpeed = 3, .eNextAction = Attck2});
        Add<StabAttckAction>(Attck2, "Attack2",
                             {.fAniSpeed = 1.3f, .fStartMove = 0.2f, .fEndMove = 0.34f, .fAttackSpeed = 3});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.8f});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The move span, 0.073 to 0.31, closes before the attack span, 0.34 to 0.7, opens. Keep
        // that order when tuning, or the blow overlaps the leap.
        Add<AttackJumpAction>(Attck, "Attack4",
                              {.fStartMove = 0.073f,
                               .fEndMove = 0.31f,
                               .eNext = Idle,
                               .fJumpLen = 5,
                               .fStartAttack = 0.34f,
                               .fEndAttack = 0.7f,
                               .fEffectScale = 1.7f});
        Add<IdleToWalkOrAttackAction>(AttackStart, "SpinStart", {.fMin = 0.8f, .fMax = 0.8f, .eNextAction = Attck4});
        // The series waits 2, then leaves 25 gaps of 2 between its 26 shots, so the last comes at
        // 2 + 25 * 2 = 52.
        Add<BowAttackAction>(Attck4, "SpinLoop",
                             {.fScale = 1,
                              .iAttackTic = 5,
                              .iCount = 8,
                              .arrCrateTiming = ShotSeries({.first = 2, .gap = 2, .shots = 26}),
                              .bTarget = false});
        Add<IdleToWalkOrAttackAction>(AttackEnd, "SpinEnd", {.fMin = 0.8f, .fMax = 0.8f, .eNextAction = Idle});
    }
};

const Behaviour<SkeletonGruntBossAction> kSkeletonGruntBoss(eMonster::SkeletonGruntBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
