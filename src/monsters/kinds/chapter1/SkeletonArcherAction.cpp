/*
 * Builds the state table of an archer whose attack depends on the chosen chapter. The chapter sets
 * the pace and count when the table is built, and the bounce when GetThrowInfo makes each arrow.
 */
#include "data/UserInfoManager.h"
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Aims, shoots and wanders. Its arrows bounce in the early chapters, and come in quick pairs in the fifth.
class SkeletonArcherAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        const bool rapid = SelectedChapter() == 5;
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 2, .fMax = 2.5f, .eNextAction = Attck});
        // Has no wait at all, so a state that leads here shoots again without the rest of 2 to 2.5
        // that Idle takes.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle", {.fMin = 0, .fMax = 0, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack",
                             {.fScale = rapid ? 8.5f : 1.5f,
                              .iAttackTic = 35,
                              .iCount = rapid ? 2 : 1,
                              .m_actionCrate = Bind(this, &SkeletonArcherAction::GetThrowInfo)});
    }

    void GetThrowInfo(Vec3 vTarget) {
        Shot shot = AimedShot(vTarget);
        shot.qRotate = Tilted(shot.vDirection);
        // The || binds before the ?:, so chapters 4 and 5 give 0 and the others give 1.
        shot.iReboundWallCount = SelectedChapter() == 4 || SelectedChapter() == 5 ? 0 : 1;
        Fire(eWeapon::Arrow_Lit, shot);
    }
};

const Behaviour<SkeletonArcherAction> kSkeletonArcher(eMonster::SkeletonArcher);

}  // namespace

}  // namespace ql
