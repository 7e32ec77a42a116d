/*
 * Gives two monster ids the same set of states. Both enter through Spawn, move to Idle, and pick
 * there between the two knife attacks.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Throws runs of homing knives, or a handful that bounce round the room.
class ZombieMurdererBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = 3, .fMax = 3.5f, .eNextAction = Attck, .arrAction = {Attck, Attck2}});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck2, "Attack3", {.fScale = 1, .iAttackTic = 20, .iCount = 1});
        // The three waits are 13 each, so a run's knives leave at 13, 26 and 39.
        Add<BowAttackAction>(Attck, "Attack2",
                             {.fScale = 1, .iAttackTic = 6, .iCount = 2, .arrCrateTiming = {13, 13, 13}});
        // Spawn comes first in play because the constants below name it as the opening state, not
        // because of its place among these calls.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn", {.fMin = 4, .fMax = 4, .eNextAction = Idle, .bCollsion = false});
    }
};

const Behaviour<ZombieMurdererBossAction> kZombieMurdererBoss(eMonster::ZombieMurdererBoss, eAction::Spawn);
// A second id on the same class, so a change to the states above alters both bosses.
const Behaviour<ZombieMurdererBossAction> kChapter3ZombieMurdereBoss(eMonster::Chapter3ZombieMurdereBoss,
                                                                     eAction::Spawn);

}  // namespace

}  // namespace ql
