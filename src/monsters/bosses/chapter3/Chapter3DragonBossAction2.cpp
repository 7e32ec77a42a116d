/*
 * Describes a fight on the ground and in the air as chains of states. From Idle the dragon runs in
 * to claw, walks and then breathes fire, or takes off towards FlyAttack. Death is also a chain,
 * from Die through a second take-off to a second flight.
 */
#include "monsters/Behaviour.h"
#include "monsters/states/dragons/ComBackFlyAction.h"
#include "monsters/states/dragons/FlyAttackAction.h"
#include "monsters/states/dragons/UpMoveAction.h"

namespace ql {
namespace {

/// Claws and breathes fire on the ground, and takes off to strafe the hall. Beaten, it flies away.
class Chapter3DragonBossAction2 : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Spawn, "Land",
                                      {.fMin = 3.7f, .fMax = 3.7f, .eNextAction = Idle, .fHomming = 0.1f});
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle01",
            {.fMin = 1.2f, .fMax = 2, .eNextAction = Run, .arrAction = {Run, FlyStart, Walk}, .fHomming = 0.1f});
        // Shares Idle's clip, but follows Walk and leads to the flames alone, with a fixed wait of
        // 1.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle01", {.fMin = 1, .fMax = 1, .eNextAction = Attck2, .fHomming = 0.1f});
        Add<DieAction>(Die, "Die", {.eNextAction = FlyStart2});
        // Repeats FlyStart's clip and its 2.867 wait as a separate state, since a beaten dragon
        // must go on to FlyUp2 and not back into the attack.
        Add<IdleToWalkOrAttackAction>(FlyStart2, "Take Off",
                                      {.fMin = 2.867f, .fMax = 2.867f, .eNextAction = FlyUp2, .fHomming = 0.1f});
        Add<UpMoveAction>(FlyUp2, "Fly Forward", {.fNextAction = 3, .fAniSpeed = 1});
        Add<DamageAction>(Damage, "Get Hit", {.eNextAction = Idle, .bMove = true});
        // Two move windows, 0.33 to 0.43 and 0.62 to 0.75, let one clip carry two lunges with a
        // pause between them.
        Add<StabAttckAction>(Attck, "Claw Attack",
                             {.fStartMove = 0.33f,
                              .fEndMove = 0.43f,
                              .fAttackSpeed = 2,
                              .fAngle = 42,
                              .fStartMove2 = 0.62f,
                              .fEndMove2 = 0.75f});
        Add<PcTargetRunAction>(Run, "Run",
                               {.eNextAction = Attck, .arrAction = {Attck}, .fCheckLen = 3.5f, .fMoveRatio = 3.75f});
        Add<BowAttackAction>(Attck2, "Flame Attack", {.fScale = 0.5f, .iAttackTic = 30, .iCount = 1});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Idle2, .fHomming = 1, .fMoveTime = 3});
        Add<IdleToWalkOrAttackAction>(FlyStart, "Take Off",
                                      {.fMin = 2.867f, .fMax = 2.867f, .eNextAction = FlyUp, .fHomming = 0.1f});
        // Names FlyAttack as next, where FlyUp2 names no next state; that is what sets the
        // strafing flight apart from the last one.
        Add<UpMoveAction>(FlyUp, "Fly Forward", {.eNextAction = FlyAttack, .fNextAction = 3, .fAniSpeed = 1});
        Add<FlyAttackAction>(FlyAttack, "Fly Glide", {.fNextAction = 1, .fAniSpeed = 1, .iCount = 4});
        Add<ComBackFlyAction>(ComeBackFly, "Fly Forward", {.fAniSpeed = 1});
    }
};

const Behaviour<Chapter3DragonBossAction2> kChapter3DragonBoss2(eMonster::Chapter3DragonBoss2, eAction::Spawn);

}  // namespace

}  // namespace ql
