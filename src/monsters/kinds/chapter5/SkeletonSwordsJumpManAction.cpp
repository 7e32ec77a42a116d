/*
 * Sets up a leaper that goes round from Idle to Walk to Attck and back to Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and leaps onto the heroine in a ring of shots.
class SkeletonSwordsJumpManAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Fixed at 1, with collision and guide line off until it has risen.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 1, .fMax = 1, .eNextAction = Idle, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Walk});
        Add<DieAction>(Die, "Die");
        // Returns to Walk, which leads to Attck, so a hit skips the pause of 1 to 3.5 in Idle.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Attck});
        // It moves from 0.25 to 0.85, and the ring has five shots. Designated initialisers must
        // stay in the order in which the options declare them.
        Add<AttackAfterJumpAction>(Attck, "Jump",
                                   {.fStartMove = 0.25f,
                                    .fEndMove = 0.85f,
                                    .eNext = Idle,
                                    .bAttack = true,
                                    .fJumpLen = -1,
                                    .iCrateCount = 5,
                                    .fEffectScale = 0.7f});
    }
};

const Behaviour<SkeletonSwordsJumpManAction> kSkeletonSwordsJumpMan(eMonster::SkeletonSwordsJumpMan, eAction::Spawn);

}  // namespace

}  // namespace ql
