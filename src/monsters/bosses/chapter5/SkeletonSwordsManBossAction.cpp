/*
 * Builds the state table of a boss with three attacks, chosen in Idle. The dash is a chain of
 * keys: AttackStart winds up, Attck chases, and AttackEnd cuts. The jump and the summoning take
 * one state each and return to Idle. A hit leads to Walk instead.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Dashes in for a wide cut, bounds six times in rings of shots, or calls up skeletons.
class SkeletonSwordsManBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 1, .fMax = 1, .eNextAction = Idle, .bCollsion = false, .bGuidLine = false});
        // In an even draw AttackStart and AttackAfterJump have four chances in nine each, and the
        // summoning, Attck3, has one.
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle",
            {.fMin = 1,
             .fMax = 3.5f,
             .eNextAction = AttackStart,
             .arrAction = {AttackStart, AttackAfterJump, AttackStart, AttackAfterJump, AttackStart, AttackAfterJump,
                           AttackStart, AttackAfterJump, Attck3}});
        Add<StabAttckAction>(Attck2, "Attack2",
                             {.fAniSpeed = 1.3f, .fStartMove = 0.2f, .fEndMove = 0.34f, .fAttackSpeed = 3});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.8f});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The bounds are equal but for rounding, so the wind-up lasts a third of a second in
        // effect. Keep fMin no greater than fMax.
        Add<IdleToWalkOrAttackAction>(AttackStart, "AttackStart",
                                      {.fMin = 0.33333f, .fMax = 0.333333f, .eNextAction = Attck});
        // This key holds a chase, not a blow: it closes in to a distance of 3 and hands over to
        // AttackEnd.
        Add<PcTargetRunAction>(Attck, "AttackLoop",
                               {.eNextAction = AttackEnd, .fCheckLen = 3, .fMoveRatio = 1.4f, .fAniSpeed = 0.8f});
        // The clip is slowed to 0.6, and the move takes up just its stretch from 0.244 to 0.395.
        Add<StabAttckAction>(AttackEnd, "AttackEnd",
                             {.fAniSpeed = 0.6f,
                              .fStartMove = 0.244f,
                              .fEndMove = 0.395f,
                              .fAttackSpeed = 4,
                              .fAngle = 160,
                              .bAttack = false});
        Add<AttackAfterJumpAction>(AttackAfterJump, "Jump",
                                   {.fStartMove = 0.25f,
                                    .fEndMove = 0.85f,
                                    .eNext = Idle,
                                    .bAttack = true,
                                    .fJumpLen = -1,
                                    .iCount = 5,
                                    .iCrateCount = 8,
                                    .fEffectScale = 1.2f});
        // The summoning at 0.6 falls inside the state's fixed length of 1. The list has a single
        // name, so both of the summoned are of that kind.
        Add<SummonsAction>(Attck3, "Attack3",
                           {.fSummonTime = 0.6f,
                            .fMin = 1,
                            .fMax = 1,
                            .eNextAction = Idle,
                            .arrSummonsList = {"Skeleton/Skeleton"},
                            .iCount = 2});
    }
};

const Behaviour<SkeletonSwordsManBossAction> kSkeletonSwordsManBoss(eMonster::SkeletonSwordsManBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
