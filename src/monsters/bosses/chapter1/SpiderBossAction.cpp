/*
 * Gives the boss its states, with a pounce as the one move in Idle's list. The pounce is a single
 * JumpAttackAction that carries the leap, the landing effect and the shots in its options.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Pounces on the heroine and lands in a ring of six shots; bites when she is close.
class SpiderBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // The three entries are the same, so whichever is drawn the spider pounces; only the wait,
        // from 1 to 3.5, varies.
        Add<IdleToRunOrAttckAction>(Idle, "Idle",
                                    {.arrAction = {JumpAttack, JumpAttack, JumpAttack}, .fMin = 1, .fMax = 3.5f});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<PcTargetRunAction>(Walk, "Walk", {.eNextAction = Idle, .fCheckLen = 1.5f});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.2f, .fEndMove = 0.7f, .fAttackSpeed = 1});
        // The ring's six shots are set by iNum, and bPcTarget aims the leap at the heroine.
        Add<JumpAttackAction>(JumpAttack, "JumpAttack2",
                              {.fAniSpeed = 0.5f,
                               .fStartMove = 0,
                               .fEndMove = 0.5f,
                               .fAttackSpeed = 0.7f,
                               .iNum = 6,
                               .bPcTarget = true,
                               .bJumpEffect = true,
                               .fEffectScale = 1.7f});
    }
};

const Behaviour<SpiderBossAction> kSpiderBoss(eMonster::Spider_Boss);

}  // namespace

}  // namespace ql
