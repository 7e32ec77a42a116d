#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Wanders off in a curve, towards a random heading that is free of walls.
class NowPositonToCircleMoveAction : public MonsterState {
public:
    struct Options {
        /// `None` stands for `Idle`.
        eAction eNextAction = eAction::None;
        /// The most that it turns in a step, in degrees.
        float fHomming = 3;
        /// It walks for this long, and up to a second more.
        float fMoveTime = 1;
    };

    NowPositonToCircleMoveAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
    float m_fRunActionTime = 0;
    Vec3 m_vDirection;
};

}  // namespace ql
