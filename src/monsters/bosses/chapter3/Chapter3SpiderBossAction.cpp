/*
 * Lists the states of a spider that chooses in Idle between stalking, pouncing and biting.
 * Stalking leads back to Idle, so coming close brings a new choice and not a certain bite.
 */
#include "monsters/Behaviour.h"
#include "monsters/states/Chapter3SpiderBossJumpAttackAction.h"

namespace ql {
namespace {

/// Stalks and bites, or pounces and lands in a star of six beams.
class Chapter3SpiderBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // The three moves have one slot each, and the wait before a choice runs from 1 to 2.
        Add<IdleToRunOrAttckAction>(Idle, "Idle", {.arrAction = {Walk, JumpAttack, Attck}, .fMin = 1, .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        // The chase ends at 1.5 from the heroine, where Idle takes over.
        Add<PcTargetRunAction>(Walk, "Walk", {.eNextAction = Idle, .fCheckLen = 1.5f});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.2f, .fEndMove = 0.7f, .fAttackSpeed = 1});
        // Uses a jump state of its own instead of JumpAttackAction, and sets no shot count here.
        Add<Chapter3SpiderBossJumpAttackAction>(JumpAttack, "JumpAttack2",
                                                {.fAniSpeed = 0.5f,
                                                 .fStartMove = 0,
                                                 .fEndMove = 0.5f,
                                                 .fAttackSpeed = 0.7f,
                                                 .bPcTarget = true,
                                                 .bJumpEffect = true,
                                                 .fEffectScale = 1.7f});
    }
};

const Behaviour<Chapter3SpiderBossAction> kChapter3SpiderBoss(eMonster::Chapter3SpiderBoss);

}  // namespace

}  // namespace ql
