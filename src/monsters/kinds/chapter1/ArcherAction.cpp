/*
 * Gives three monsters one state table and picks the shot by monster id. Idle leads to Attck,
 * whose state calls GetThrowInfo with the target. That builds an aimed shot and then fires it,
 * alters it, or keeps just its speed for Shoot.
 */
#include "framework/KXMath.h"
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Stands, shoots once, then wanders. The goblin, the griffin and the elf differ only in their shots.
class ArcherAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.5f, .fMax = 2, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack",
                             {.iAttackTic = 35, .m_actionCrate = Bind(this, &ArcherAction::GetThrowInfo)});
    }

    // The id is looked up at each shot. An id with no branch of its own gets the single tilted
    // arrow.
    void GetThrowInfo(Vec3 vTarget) {
        Shot shot = AimedShot(vTarget);
        if (Monster().m_eMonster == eMonster::Griffin) {
            shot.vDirection = KXMath::GetDirection(shot.vPos, vTarget, false);
            Fire(eWeapon::NukeBlueOBJ, shot);
        } else if (Monster().m_eMonster == eMonster::ElfRanger) {
            // The two arrows part by 20 degrees, so neither flies down the middle. They follow the
            // facing, not vTarget.
            for (const float angle : {-10.f, 10.f}) Shoot(eWeapon::Arrow_Lit, angle, shot.fSpeed);
        } else {
            shot.qRotate = Tilted(shot.vDirection);
            Fire(eWeapon::Arrow_Lit, shot);
        }
    }

    /// One arrow, so many degrees off the way it faces.
    void Shoot(eWeapon arrow, float angle, float fSpeed) {
        // One direction serves both the flight and the tilt, so the arrow points the way it flies.
        const Vec3 direction = Yawed(Monster().Owner().Forward(), angle);
        Fire(arrow, {.vPos = Monster().m_trArrowCrateBone->Position(),
                     .qRotate = Tilted(direction),
                     .vDirection = direction,
                     .qvAction = this,
                     .fSpeed = fSpeed});
    }
};

// A further id needs a line here, and a branch in GetThrowInfo if its shot differs.
const Behaviour<ArcherAction> kArcher(eMonster::Archer);
const Behaviour<ArcherAction> kGriffin(eMonster::Griffin);
const Behaviour<ArcherAction> kElfRanger(eMonster::ElfRanger);

}  // namespace

}  // namespace ql
