#include "actors/states/attacks/LeapState.h"

namespace ql {

void LeapState::TakeOff(float speed) {
    bOneCheckJumpEffect = true;
    vDirection = ToHeroine();
    JumpSpeed = speed;
}

bool LeapState::Fly(float start, float end, float effectScale) {
    constexpr float kPeak = 5;
    if (!IsClipBetween(start, end)) {
        SetHeight(kStandingHeight);
        return false;
    }
    if (Once(bOneCheckJumpEffect)) ShowSlam(effectScale);
    // Walls are met at the height of the floor, so that it can't leap out of the room.
    SetHeight(kStandingHeight);
    Advance(vDirection, JumpSpeed);
    SetHeight(Monster().m_AniCurve.At((ClipTime() - start) / (end - start)) * kPeak + kStandingHeight);
    return true;
}

void LeapState::OnExit(eAction state, int iFrame) {
    SetHeight(kStandingHeight);
    MonsterState::OnExit(state, iFrame);
}

}  // namespace ql
