/*
 * Runs a timed shot for the heroine or a monster. Enter fixes the target and the first wait,
 * OnFixedUpdate counts the wait down and calls Shoot, and NextWait supplies the following wait
 * until the series is used up. For a monster, the MonsterShots object is prepared at each play,
 * told to shoot, and closed at the clip's end, or abandoned if the state is left before a shot.
 * The heroine's shots go through Volley instead.
 */
#include "actors/states/BowAttackAction.h"

#include "actors/Amounts.h"
#include "actors/Draws.h"
#include "actors/heroine/PCActor.h"
#include "actors/heroine/Volley.h"
#include "stage/MonsterInfo.h"

namespace ql {
namespace {

// Stands for no further shot: counted down once a step, it outlasts any play.
constexpr int kNever = std::numeric_limits<int>::max();

}  // namespace

// The count is read from options_, which must be declared before it, because the argument has
// already been moved from. shots_ exists for monsters alone, so each use of it sits behind bMob.
BowAttackAction::BowAttackAction(const StateSetup& setup, Options options)
    : LocalAction(setup),
      options_(std::move(options)),
      pPCActor(setup.qvAction.GetActor<PCActor>()),
      monster_(setup.qvAction.GetActor<MonsterActor>()),
      m_iCount(options_.iCount) {
    m_fTimeScale = options_.fScale;
    if (options_.bMob) shots_.emplace(*monster_, m_eStateID, !options_.arrCrateTiming.empty());
}

void BowAttackAction::OnEnter(eAction state, int iFrame) {
    Enter();
    LocalAction::OnEnter(state, iFrame);
}

void BowAttackAction::Enter() {
    m_bShot = false;
    // Must be reset before NextWait, which reads the index and moves it on.
    iCrateIndex = 0;
    m_iArrowCrateTime = NextWait();

    Actor& actor = *m_QVAction.m_pActor;
    if (options_.bMob) {
        monster_->ToggleThrowLine(true, m_QVAction.m_eStateID);
        shots_->Prepare();
        monster_->m_bIsCollision = false;
        // The aim is fixed here for the whole play; later shots of a series still go to this spot,
        // even if the heroine has moved away.
        m_vTarget = monster_->m_pPCActor->GetPosition();
    } else {
        const Ref<MonsterInfo> room = MonsterInfo::Instance();
        pMobActor = room ? room->GetSelectMobAttckPositon(actor.GetPosition()) : nullptr;
        // With no monster to select, the heroine's own position serves as the target.
        m_vTarget = pMobActor ? pMobActor->GetPosition() : actor.GetPosition();
    }
    // A move too small to see, for the sake of its turn.
    if (options_.bTarget)
        actor.SetPosition(KXMath::GetDirection(actor.GetPosition(), m_vTarget, true) * 0.0001f, true, true);
}

// Without a series, iAttackTic counts as its single entry. With waits of 30 and 12 at a scale of
// 1.5, the calls give 20, 8 and then kNever.
int BowAttackAction::NextWait() {
    const std::vector<int>& series = options_.arrCrateTiming;
    const int index = iCrateIndex++;
    if (index >= std::max<int>(std::ssize(series), 1)) return kNever;
    return Truncate(static_cast<float>(series.empty() ? options_.iAttackTic : series[index]) / m_fTimeScale);
}

void BowAttackAction::OnFixedUpdate(eAction state) {
    if (!m_bRealStart) return;
    if (options_.fForceEndAni != -1 && m_QVAction.GetAniNow() >= options_.fForceEndAni) OnEndAnim(state, 0);
    // Checked again because OnEndAnim may just have left the state or begun a new play.
    if (!m_bRealStart) return;

    if (monster_) monster_->ToggleThrowLine(!m_bShot, state);
    // A wait of 3 fires on the third step; 0 and 1 both fire on the first.
    if (--m_iArrowCrateTime > 0) return;
    m_bShot = true;
    m_iArrowCrateTime = NextWait();
    Shoot();
}

void BowAttackAction::Shoot() {
    if (options_.bMob) {
        // Set before the behaviour's own shot is called, so that shot can already read the
        // direction.
        monster_->vThrowDirection = monster_->m_cAction->AimedShot(m_vTarget).vDirection;
        options_.m_actionCrate(m_vTarget);
        shots_->Shoot(m_vTarget);
    } else {
        pPCActor->Check_WeaponEpicOption();
        Volley(*pPCActor, pMobActor).Loose();
    }
}

void BowAttackAction::OnChangeAnim(eAction, int) {
    if (!options_.bMob) m_fTimeScale = options_.fScale + Volley::ClipSpeedBonus(*pPCActor, pMobActor);
}

void BowAttackAction::OnEndAnim(eAction, int) {
    if (!options_.bMob) return ChangeTo(eAction::Idle);
    monster_->m_bIsCollision = true;
    shots_->EndPlay();
    // Counts whole plays: with iCount at 3 the clip is started again twice, and each play takes
    // fresh aim through Enter.
    if (--m_iCount > 0) {
        m_QVAction.PlayAnimation();
        return Enter();
    }
    // Refilled for the next time the state is entered; the treasure chest draws a new number each
    // time.
    m_iCount = monster_->m_eMonster == eMonster::TreasureChestRanger ? RandomBelow(2, 5) : options_.iCount;
    ChangeTo(StateAfterMonstersAttack());
}

eAction BowAttackAction::StateAfterMonstersAttack() const {
    using enum eMonster;
    if (monster_->IsKind({Chapter3DragonBoss2, SkeletonKing, ZombieFattyBoss})) return eAction::Idle;
    return monster_->IsKind({SkeletonGruntBoss, SkeletonGrunt2}) ? eAction::AttackEnd : eAction::Walk;
}

void BowAttackAction::OnExit(eAction state, int iFrame) {
    if (options_.bMob) {
        monster_->ToggleThrowLine(false, eAction::None);
        // Once a shot has gone off there is no charge left to take back.
        if (!m_bShot) shots_->Abandon();
    }
    LocalAction::OnExit(state, iFrame);
}

}  // namespace ql
