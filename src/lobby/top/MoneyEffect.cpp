/*
 * Flies one icon to its target. `Reset` hides it and stores where it goes and how, and
 * `EffectStart` shows it at its start. From then on `OnUpdate` moves it by `Fly` and fades it near
 * the target, until `Arrive` ends the flight. `m_bStart` is true just during the flight, and the
 * controller watches it through `Get_Start`.
 */
#include "lobby/top/MoneyEffect.h"

#include "framework/KXCoroutineSGT.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "lobby/top/MoneyController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

constexpr float kArrivalDistance = 0.05f;
constexpr float kSpreadSeconds = 1;
/// No turn to speak of; 0 would stand for the usual one.
constexpr float kStraightOn = 0.001f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpSeconds = 0.1f;

// The four numbers are two ranges, not a corner and a size: {-1, 1, -1, 1} is a square around the
// origin.
Vec3 RandomPoint(Vec4 area) {
    return {Random::Looks().Between(area.x, area.y), Random::Looks().Between(area.z, area.w), 0};
}

}  // namespace

QL_COMPONENT(MoneyEffect);

void MoneyEffect::Describe(Members& members) {
    QL_FIELDS(m_vStartPos, m_vDirection, m_bRandomDirection, m_bSpread, m_fSpeed, m_fHomming, m_fAlphaLen);
}

void MoneyEffect::Reset(Ref<MoneyController> cMoneyController, Ref<Object> goTarget, Action actionEndPointEffect,
                        const std::string& _iconname) {
    m_cMoneyController = cMoneyController;
    m_goTarget = goTarget;
    m_actionEndPointEffect = std::move(actionEndPointEffect);
    // An icon that waits for its launch thus counts as landed, so the controller must ask only
    // those it has launched.
    EffectStop();
    Owner().Get<Sprite>()->SetAlpha(0);
    Owner().Get<Sprite>()->SetName(_iconname);
}

void MoneyEffect::Reset(Ref<MoneyController> cMoneyController, Ref<Object> goTarget, Action actionEndPointEffect,
                        const SO_MoneyEffect& settings, Vec3 vStartPos) {
    Reset(cMoneyController, goTarget, std::move(actionEndPointEffect), settings.m_IconName);
    Owner().SetActive(false);
    m_bSpread = settings.m_bSpread;
    // Drawn once per reset, so the icon keeps the same share of the speed throughout its spread.
    m_fRandomSpeed = Random::Looks().Between(0.2f, 1.0f);
    m_vDirection = Normalized(settings.m_vDirection);
    m_bRandomDirection = settings.m_bRandomDirection;
    m_fSpeed = settings.m_fSpeed;
    m_fHomming = settings.m_fHomming;
    m_fAlphaLen = settings.m_fAlphaLen;
    m_vStartPos = settings.m_bRandomStartPoint ? RandomPoint(settings.m_vRandomArea) : vStartPos;
}

void MoneyEffect::EffectStart() {
    m_fAccumTime = 0;
    m_bStart = true;
    Owner().SetActive(true);
    // The start is in the parent's space, whereas `Fly` and the distance use world positions.
    Owner().SetLocalPosition(m_vStartPos);
    Owner().SetLocalRotation({});
    Owner().Get<Sprite>()->SetAlpha(1);
    if (m_bRandomDirection) m_vDirection = RandomPoint({-1, 1, -1, 1});
}

void MoneyEffect::OnUpdate() {
    if (!m_bStart) return;
    Fly();
    const float distance = DistanceToTarget();
    if (distance < kArrivalDistance) return Arrive();
    // Reaches 0 just at the arrival distance: with a fade length of 1, a distance of 0.55 gives an
    // alpha of 0.5.
    if (distance <= m_fAlphaLen) Owner().Get<Sprite>()->SetAlpha((distance - kArrivalDistance) / m_fAlphaLen);
}

float MoneyEffect::DistanceToTarget() const {
    return glm::distance(Owner().Position(), m_goTarget->Position());
}

// Moves the icon by one frame. Within a distance of 1 the homing angle gains the remainder each
// frame and keeps it: at 0.4 it grows by 0.6.
void MoneyEffect::Fly() {
    m_fAccumTime += Time::Delta();
    // The turn tightens for as long as it is near, so that it can't settle into an orbit.
    m_fHomming += std::max(1 - DistanceToTarget(), 0.0f);
    const bool spreading = m_bSpread && m_fAccumTime <= kSpreadSeconds;
    // The curve is read at this icon's own flight time, so icons launched later start at its
    // beginning too.
    const float speed = m_fSpeed * m_cMoneyController->GetSpeedRatio(m_fAccumTime);
    Vec3 position = Owner().Position();
    Single::Physics()->GuidedMissile(position, m_vDirection,
                                     {.vTarget = m_goTarget->Position(),
                                      .fHomingAngle = spreading ? kStraightOn : m_fHomming,
                                      .fSpeed = spreading ? speed * m_fRandomSpeed : speed});
    Owner().SetPosition(position);
}

void MoneyEffect::Arrive() {
    EffectStop();
    m_actionEndPointEffect();
    // The scale is set and not multiplied, so arrivals in quick succession don't add up.
    m_goTarget->SetLocalScale(Vec3(kBumpScale));
    // Bound to the target and timed elsewhere, because this icon goes inactive on the next line.
    Single::Coroutine()->WaitTime(Bind(m_goTarget, &Object::SetLocalScale, Vec3(1)), kBumpSeconds);
    Owner().SetActive(false);
}

}  // namespace ql
