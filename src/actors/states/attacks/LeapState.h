#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// A state that leaps high at the heroine, along the monster's height curve.
class LeapState : public MonsterState {
public:
    using MonsterState::MonsterState;

    void OnExit(eAction state, int iFrame) override;

protected:
    /// Aims at the heroine, at `speed` units a second.
    void TakeOff(float speed);
    /// One step of the leap that fills this window of the clip; false outside it.
    bool Fly(float start, float end, float effectScale);

private:
    float JumpSpeed = 4;
    bool bOneCheckJumpEffect = false;
    Vec3 vDirection;
};

}  // namespace ql
