/*
 * Runs two spiders from one state table that differ in a single number. The count goes from the
 * constants at the end through the constructor into m_iCount, and Monsterinit hands it to the jump
 * attack.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Jumps anywhere, and lands in a ring of bullets.
class JumpSpiderAction : public MonsterAction {
public:
    explicit JumpSpiderAction(int iCount) : m_iCount(iCount) {}

private:
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Attck is the sole entry, so each rest ends in a jump.
        Add<IdleToRunOrAttckAction>(Idle, "Idle", {.arrAction = {Attck}, .fMin = 1.5f, .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<PcTargetRunAction>(Walk, "Walk", {.eNextAction = Idle, .fCheckLen = 1.5f});
        Add<JumpAttackAction>(Attck, "JumpAttack2",
                              {.fAniSpeed = 0.5f,
                               .fStartMove = 0,
                               .fEndMove = 0.5f,
                               .fAttackSpeed = 0.7f,
                               .iNum = m_iCount,
                               .bJumpEffect = true,
                               .fEffectScale = 0.7f});
    }

    /// The bullets in a ring.
    int m_iCount;
};

// The start state is spelled out because the count comes after it. Four bullets in an even ring
// stand 90 degrees apart, and six stand 60.
const Behaviour<JumpSpiderAction> kJumpSpider(eMonster::JumpSpider, eAction::Idle, 4);
const Behaviour<JumpSpiderAction> kJumpSpider2(eMonster::JumpSpider2, eAction::Idle, 6);

}  // namespace

}  // namespace ql
