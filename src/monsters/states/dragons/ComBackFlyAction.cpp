/*
 * Puts the dragon at a fixed start on entry, then moves it in a straight line until it nears the
 * landing spot and changes to `Spawn`.
 */
#include "monsters/states/dragons/ComBackFlyAction.h"

#include "framework/KXMath.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

const Vec3 kStart{0, 0.3f, 17};
const Vec3 kVelocity{0, 0, -7};
const Vec3 kLandingSpot{0, 0.25f, -5};

}  // namespace

ComBackFlyAction::ComBackFlyAction(const StateSetup& setup, Options options) : MonsterState(setup) {
    m_fTimeScale = options.fAniSpeed;
}

void ComBackFlyAction::OnEnter(eAction state, int iFrame) {
    Monster().Owner().SetPosition(kStart);
    MonsterState::OnEnter(state, iFrame);
}

void ComBackFlyAction::OnFixedUpdate(eAction) {
    Monster().SetPosition(kVelocity * Time::kFixedStep, true, false);
    // From z 17 at 7 a second, this is reached after about 3 seconds. The margin must stay wider
    // than one step, or the dragon could fly past.
    if (KXMath::VectorLen(Position(), kLandingSpot, true) <= 1) ChangeTo(eAction::Spawn);
}

}  // namespace ql
