/*
 * Builds the state table of one boss. Monsterinit ties each eAction key to a state class, a clip
 * name and settings, and the keys inside those settings link the states into a graph. Spawn leads
 * to Walk, Idle branches to Attck, Attck2 or Run, and Run branches to Attck3 or Attck4. The
 * constant at the end ties the class to its monster id.
 */
#include "actors/hitboxes/ParticleCollision2.h"
#include "monsters/Behaviour.h"
#include "monsters/states/Chapter3ZombieKingAttak5Action.h"

namespace ql {
namespace {

/// Breathes frost, fires three beams, or rushes in to strike or to stamp out a shock wave.
class Chapter3ZombieKingBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Inactive children are searched too, so the area is found even while its object is
        // switched off.
        const Ref<ParticleCollision2> area = pActor->Owner().GetInChildren<ParticleCollision2>(Search::IncludeInactive);
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn", {.fMin = 5, .fMax = 5, .eNextAction = Walk, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle", {.fMin = 0.7f, .fMax = 1, .eNextAction = Attck, .arrAction = {Attck, Attck2, Run}});
        Add<BowAttackAction>(Attck2, "Attack2", {.fScale = 1.5f, .iAttackTic = 38, .iCount = 2});
        Add<BowAttackAction>(Attck, "Attack3", {.fScale = 1.1f, .iAttackTic = 40, .iCount = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // Attck3 and Attck4 are named in this list alone, so both close attacks are reached
        // through Run.
        Add<PcTargetRunAction>(
            Run, "Run", {.eNextAction = Idle, .arrAction = {Attck3, Attck4}, .fCheckLen = 1.5f, .fMoveRatio = 3});
        Add<StabAttckAction>(Attck3, "Attack1",
                             {.fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 2, .fAngle = 60});
        Add<Chapter3ZombieKingAttak5Action>(Attck4, "Attack5", {.goattack = area->Owner()});
    }
};

const Behaviour<Chapter3ZombieKingBossAction> kChapter3ZombieKingBoss(eMonster::Chapter3ZombieKingBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
