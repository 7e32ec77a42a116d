/*
 * Builds a swordsman with several ways to close in. Walk leads to the sword, Run to the shield
 * bash, and the jump to a wide cut, while Idle can also pick the sword, the bash or the roar
 * directly. He opens the fight with the roar.
 */
#include "monsters/Behaviour.h"
#include "monsters/states/RoarAction.h"

namespace ql {
namespace {

/// A duellist who roars himself stronger, and leaps in before a wide cut.
class Chapter3SkeletonBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Of the twelve slots Walk and AttackAfterJump have three each, Run and Attck two each,
        // and Attck3 and Roar one each. A wait from 0 to 0.5 leaves little rest between moves.
        Add<IdleToRunOrAttckAction>(Idle, "Idle",
                                    {.arrAction = {Walk, Run, AttackAfterJump, Walk, Run, AttackAfterJump, Walk,
                                                   AttackAfterJump, Attck3, Roar, Attck, Attck},
                                     .fMin = 0,
                                     .fMax = 0.5f});
        Add<StabAttckAction>(Attck, "Attack",
                             {.fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 1.5f, .fAngle = 60});
        Add<StabAttckAction>(Attck3, "ShieldBash",
                             {.fAniSpeed = 0.8f,
                              .fStartMove = 0,
                              .fEndMove = 0.4f,
                              .fAttackSpeed = 0.5f,
                              .fAngle = 90,
                              .fMinAngle = -10});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<PcTargetRunAction>(Walk, "Run", {.eNextAction = Attck, .fCheckLen = 1.5f});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck3, .fCheckLen = 3});
        Add<RoarAction>(Roar, "Roar");
        // bAttack is off, so the leap hands the blow to Attck4, which must be added as well.
        // Attck4 is not in Idle's list and is reached through here.
        Add<AttackAfterJumpAction>(AttackAfterJump, "Jump",
                                   {.fStartMove = 0.0625f,
                                    .fEndMove = 0.6875f,
                                    .eNext = Attck4,
                                    .bAttack = false,
                                    .fJumpLen = 1,
                                    .iCount = 0,
                                    .iCrateCount = 8,
                                    .fEffectScale = 1.2f});
        // The angle is 120, twice that of the plain sword blow, which makes this the wide cut.
        Add<StabAttckAction>(
            Attck4, "Attack4",
            {.fAniSpeed = 1.4f, .fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 1, .fAngle = 120});
    }
};

const Behaviour<Chapter3SkeletonBossAction> kChapter3SkeletonBoss(eMonster::Chapter3SkeletonBoss, eAction::Roar);

}  // namespace

}  // namespace ql
