/*
 * Moves and turns the heroine by the joystick while she runs, with dust and footsteps from entry
 * to exit. Position goes through `SetPosition`, so walls and portals still count.
 */
#include "actors/heroine/ControllMoveAction.h"

#include "actors/heroine/PCActor.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/core/Time.h"

namespace ql {

void ControllMoveAction::OnEnter(eAction state, int iFrame) {
    m_QVAction.GetActor<PCActor>()->StartDust();
    LocalAction::OnEnter(state, iFrame);
}

void ControllMoveAction::OnExit(eAction state, int iFrame) {
    m_QVAction.GetActor<PCActor>()->StopDust();
    LocalAction::OnExit(state, iFrame);
}

void ControllMoveAction::OnFixedUpdate(eAction) {
    PCActor& heroine = *m_QVAction.GetActor<PCActor>();
    const Vec3 direction = heroine.GetController().GetControllDirection();
    if (direction == Vec3(0)) return;
    heroine.SetPosition(direction * kSpeed * Time::kFixedStep, false, true);

    Object& body = heroine.Owner();
    const float angle = Single::Physics()->GetAngleToPosition(body.Forward(), direction, true);
    // Each step turns her by 0.3 of the angle left: 90 degrees becomes 63, then about 44.
    // Normalizing stops rounding errors from building up.
    if (std::abs(angle) > 1) body.SetRotation(glm::normalize(TurnAbout(kUp, 0.3f * angle) * body.Rotation()));
}

}  // namespace ql
