/*
 * Moves a pick-up through scatter, rise and homing flight, then credits it to the player.
 * `Set_DropEffect` stores the values and starts the scatter after a delay; `StartEffect` starts
 * the rise and flight separately. Two flags tell the fixed step which motions to run, and both may
 * be set at once. `Collect` ends both, whether the pick-up arrived or was collected early.
 */
#include "stage/pickups/HommingTarget.h"

#include "data/UserInfoManager.h"
#include "data/records/Scrolls.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "framework/screens/SoundManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr float kSecondsBetweenDrops = 0.05f;
constexpr float kRiseSeconds = 0.7f;
constexpr float kAimHeight = 0.5f;
constexpr float kReach = 0.2f;

}  // namespace

QL_COMPONENT(HommingTarget);

void HommingTarget::Describe(Members& members) {
    QL_FIELDS(m_fDropTime, m_aniCurve);
}

void HommingTarget::Set_DropEffect(const Drop& drop) {
    m_iGold = drop.iGold;
    GoodsType = drop._goods;
    itemid = drop._equipType;
    m_vDirection = drop.vDirection;
    m_fSpeed = drop.fSpeed;
    m_fDropY = drop.fDropY;
    // A coin from the pool still has its last scatter's full time here; without the reset the new
    // scatter would end on its first step.
    m_fAccmDropTime = 0;
    m_goTarget = drop.goTarget;
    // Place 4 in a burst starts 4 * 0.05 = 0.2 seconds late.
    Single::Coroutine()->WaitTime(Bind(this, &HommingTarget::RealDropEffect), drop.iCount * kSecondsBetweenDrops);
}

void HommingTarget::StartEffect() {
    m_fUpTime = kRiseSeconds;
    m_bStartEffect = true;
}

void HommingTarget::StartEffect(float delay) {
    // The cast picks the overload without a delay; the bare name would be ambiguous.
    CallAfter(delay, Bind(this, static_cast<void (HommingTarget::*)()>(&HommingTarget::StartEffect)));
}

void HommingTarget::OnFixedStep() {
    if (m_bStartDropEffect) Scatter();
    if (m_bStartEffect) Home();
}

void HommingTarget::Scatter() {
    // Clamping makes the last step read the curve at exactly 1, so the pick-up ends at the curve's
    // final height.
    m_fAccmDropTime = std::min(m_fAccmDropTime + Time::kFixedStep, m_fDropTime);
    m_bStartDropEffect = m_fAccmDropTime < m_fDropTime;
    const Vec3 position = Owner().Position() + m_vDirection * m_fSpeed * Time::kFixedStep;
    // Height is set outright, not added up: a drop height of 4 where the curve gives 0.5 puts it
    // at 4 * 0.5 + 0.4 = 2.4.
    Owner().SetPosition(WithY(position, m_fDropY * m_aniCurve.At(m_fAccmDropTime / m_fDropTime) + kRestHeight));
}

void HommingTarget::Home() {
    Vec3 position = Owner().Position();
    m_fUpTime -= Time::kFixedStep;
    // Climbs one unit per second, so about 0.7 in all.
    if (m_fUpTime > 0) return Owner().SetPosition(position + kUp * Time::kFixedStep);

    const Vec3 aim = m_goTarget->Position() + kUp * kAimHeight;
    // The heading has no field of its own: it is read from the rotation and written back there
    // after the step.
    Vec3 direction = Owner().Forward();
    Single::Physics()->GuidedMissile(position, direction, {.vTarget = aim, .fHomingAngle = 80, .fSpeed = 20});
    Owner().SetPosition(position);
    Owner().SetRotation(Facing(direction));
    if (glm::distance(position, aim) <= kReach) Collect();
}

void HommingTarget::Collect() {
    // A coin is reused, so a flag left set would move it as soon as the pool shows it again.
    m_bStartEffect = m_bStartDropEffect = false;
    CancelAllCalls();
    UserInfoManager& user = *UserInfoManager::Instance();
    const SoundManager& sounds = *SoundManager::Instance();
    if (GoodsType == eGoods::a01_Money_GO) {
        user.Set_GetItemInfo(m_iGold);
        // Undoes the turn made in flight, which would otherwise be the starting heading of the
        // coin's next one.
        Owner().SetRotation({});
        Owner().SetActive(false);
        return sounds.PlaySound("GetCoin");
    }
    if (GoodsType == eGoods::a05_Item) {
        user.Set_GetItemInfo(itemid);
        sounds.PlaySound("GetItem");
    } else {
        user.Set_GetItemInfo(ScrollKey(ScrollKindOf(GoodsType)), 1);
        sounds.PlaySound("GetScroll");
    }
    if (itemTarget) itemTarget->Destroy();
    Owner().DestroyNow();
}

}  // namespace ql
