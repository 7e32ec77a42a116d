/*
 * Sets up the boss's states and supplies the callbacks that place its shots. Idle picks a roll or
 * one of two attacks, and each attack calls back with the target, GetThrowInfo1 for shells and
 * GetThrowInfo2 for grenades. Both start from AimedShot and bend the result with Strayed before
 * launching it.
 */
#include "actors/Draws.h"
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"

namespace ql {
namespace {

/// Rolls about between a rain of shells and a spray of grenades.
class BossSiegeEngineAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToRunOrAttckAction>(
            Idle, "Idle", {.arrAction = {Walk, Attck2, Attck, Attck2, Attck, Attck2, Attck}, .fMin = 1, .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack",
                             {.fScale = 1,
                              .iAttackTic = 30,
                              .iCount = 1,
                              .m_actionCrate = Bind(this, &BossSiegeEngineAction::GetThrowInfo1)});
        // GetThrowInfo2 fires one grenade a call, so the length of the spray comes from these
        // thirty-one waits of 1, not from a loop.
        Add<BowAttackAction>(Attck2, "Attack2",
                             {.fScale = 1,
                              .iAttackTic = 20,
                              .iCount = 1,
                              .arrCrateTiming = ShotSeries({.first = 1, .gap = 1, .shots = 31}),
                              .m_actionCrate = Bind(this, &BossSiegeEngineAction::GetThrowInfo2)});
    }

    void GetThrowInfo1(Vec3 vTarget) {
        constexpr int kShells = 15;
        constexpr float kArcHeight = 3;
        const Shot aimed = AimedShot(vTarget);
        const float distance = glm::distance(aimed.vPos, vTarget);
        for (int i = 0; i < kShells; ++i) {
            // Strayed works on a copy, so each shell strays from the same aim and not from the
            // shell before.
            const Shot shell = Strayed(aimed, 90);
            // With the target 10 away, a shell gets a distance from 4 to 15, so the rain falls
            // both short and long.
            Lob(eWeapon::ParabolaNukeBlueOBJ, shell, distance * KXUtil::RandomRange(0.4f, 1.5f), kArcHeight);
        }
    }

    void GetThrowInfo2(Vec3 vTarget) {
        Shot grenade = Strayed(AimedShot(vTarget), 70);
        grenade.fSpeed *= 0.8f;
        Fire(eWeapon::GrenadeBlueOBJ, grenade);
    }

    /// Flies up to `spread` degrees off its aim, but still faces along it.
    static Shot Strayed(Shot shot, int spread) {
        // The facing must be taken before the next line bends the direction, or the shot would
        // turn with its stray.
        shot.qRotate = Facing(shot.vDirection);
        shot.vDirection = Scattered(shot.vDirection, spread);
        return shot;
    }
};

const Behaviour<BossSiegeEngineAction> kSiegeEngineBoss(eMonster::SiegeEngineBoss);

}  // namespace

}  // namespace ql
