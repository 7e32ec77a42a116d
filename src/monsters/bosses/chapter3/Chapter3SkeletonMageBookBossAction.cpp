/*
 * Wires up a caster whose states share one set of teleport options. He appears in Spawn, walks,
 * and then Idle chooses between walking, teleporting, the water burst and the fire balls. Walk and
 * Damage both return to Idle.
 */
#include "monsters/Behaviour.h"
#include "monsters/states/Chapter3SkeletonMageBookBossAttackAction.h"
#include "monsters/states/Chapter3SkeletonMageBookBossTeleportAction.h"

namespace ql {
namespace {

/// Teleports to the heroine, bursts water under her, or calls down fire balls.
class Chapter3SkeletonMageBookBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Built once and given to both teleport states, so they use the same effect object and the
        // same target. The effect is looked up by name under the actor.
        const Chapter3SkeletonMageBookBossTeleportAction::Options teleport{
            .teleporteffect = pActor->Owner().Find("Teleport_Effect"), .target = v_TeleportPos};
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn",
                                      {.fMin = 2.6f, .fMax = 2.6f, .eNextAction = Walk, .bCollsion = false});
        // Walk has one of the seven slots; the teleport, the water burst and the fire balls have
        // two each.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = 1.2f,
                                       .fMax = 1.5f,
                                       .eNextAction = Attck,
                                       .bThrowLine = false,
                                       .arrAction = {Walk, Attck4, Attck, Attck3, Attck, Attck3, Attck4}});
        Add<Chapter3SkeletonMageBookBossTeleportAction>(Attck, "Attack1", teleport);
        Add<Chapter3SkeletonMageBookBossTeleportAction>(Attck2, "Attack3", teleport);
        Add<Chapter3SkeletonMageBookBossAttackAction>(Attck3, "Attack5");
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Idle});
        // Plays the same clip as the teleport in Attck, but is a separate state with its own count
        // and timing.
        Add<BowAttackAction>(Attck4, "Attack1", {.fScale = 3, .iAttackTic = 40, .iCount = 4});
    }

    // Passed to both teleport states as their target; no other line of this class touches it.
    Vec3 v_TeleportPos;
};

const Behaviour<Chapter3SkeletonMageBookBossAction> kChapter3SkeletonMageBookBoss(
    eMonster::Chapter3SkeletonMageBookBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
