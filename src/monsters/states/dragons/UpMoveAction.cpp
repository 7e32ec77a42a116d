/*
 * Steers the monster towards a point on its right in each fixed step, until the time set on
 * entering runs out and the configured next action takes over.
 */
#include "monsters/states/dragons/UpMoveAction.h"

#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"

namespace ql {

UpMoveAction::UpMoveAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {
    m_fTimeScale = options.fAniSpeed;
}

void UpMoveAction::OnEnter(eAction state, int iFrame) {
    fAccumNextAction = options_.fNextAction;
    MonsterState::OnEnter(state, iFrame);
}

void UpMoveAction::OnFixedUpdate(eAction) {
    if (RunsOut(fAccumNextAction)) return ChangeTo(options_.eNextAction);
    Vec3 position = Position();
    Vec3 direction = Forward();
    const Vec3 toItsRight = position + Monster().Owner().Right() * 10.f;
    Single::Physics()->GuidedMissile(position, direction, {.vTarget = toItsRight, .fHomingAngle = 1, .fSpeed = 10});
    // The call above has moved `position`, so the difference is this step's movement alone.
    Monster().SetPosition(position - Position(), true, false);
}

}  // namespace ql
