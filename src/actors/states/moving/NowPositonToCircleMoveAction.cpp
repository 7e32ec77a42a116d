/*
 * Draws a walking time on entry, and a heading that suits the distance covered in that time. Fixed
 * updates steer towards it by a limited angle until the time is up.
 */
#include "actors/states/moving/NowPositonToCircleMoveAction.h"

#include "actors/Draws.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"

namespace ql {

void NowPositonToCircleMoveAction::OnEnter(eAction state, int iFrame) {
    Monster().m_bIsCollision = true;
    m_fRunActionTime = KXUtil::RandomRange(options_.fMoveTime, options_.fMoveTime + 1);
    m_vDirection = FreeHeading(RandomHeading(), m_fRunActionTime * Numbers().MoveSpeed);
    MonsterState::OnEnter(state, iFrame);
}

void NowPositonToCircleMoveAction::OnFixedUpdate(eAction) {
    // Once the time is spent, a further update neither moves nor asks for the change again.
    if (m_fRunActionTime <= 0) return;
    Vec3 next = Position();
    Vec3 direction = Forward();
    // The target is set anew ahead of the current position, so it is never reached.
    Single::Physics()->GuidedMissile(
        next, direction,
        {.vTarget = next + m_vDirection * 10.f, .fHomingAngle = options_.fHomming, .fSpeed = Numbers().MoveSpeed});
    Monster().SetPosition(WithY(next - Position(), 0), true, true);
    if (RunsOut(m_fRunActionTime)) ChangeTo(OrIdle(options_.eNextAction));
}

}  // namespace ql
