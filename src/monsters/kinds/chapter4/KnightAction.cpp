/*
 * Sets up a ranged attacker that wanders in Walk and throws out of Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Wanders, and throws three swords in a fan.
class KnightAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // The wide range, 1 to 3.5, makes the moment of the throw hard to foresee.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        // Where a hit leads is left to the default.
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.fHomming = 1});
        Add<BowAttackAction>(Attck, "Attack", {.fScale = 1.5f, .iAttackTic = 28});
    }
};

const Behaviour<KnightAction> kKnight(eMonster::Knight);

}  // namespace

}  // namespace ql
