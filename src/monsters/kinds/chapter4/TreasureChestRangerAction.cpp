/*
 * Sets up a ranged attacker that hops in Walk and spits out of Idle.
 */
#include "framework/KXUtil.h"
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Hops about, and spits several mouthfuls of slow gold.
class TreasureChestRangerAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        // The state is Walk, but the clip is "Run".
        Add<NowPositonToCircleMoveAction>(Walk, "Run");
        // The count is drawn once, when this method runs, so a chest keeps its number from one
        // attack to the next.
        Add<BowAttackAction>(Attck, "Attack", {.fScale = 1.5f, .iAttackTic = 24, .iCount = KXUtil::RandomRange(2, 4)});
    }
};

const Behaviour<TreasureChestRangerAction> kTreasureChestRanger(eMonster::TreasureChestRanger);

}  // namespace

}  // namespace ql
