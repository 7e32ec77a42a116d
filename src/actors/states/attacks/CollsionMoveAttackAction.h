#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Charges from wall to wall, hurting the heroine once on each leg. A boss turns to her at each wall; others bounce.
class CollsionMoveAttackAction : public MonsterState {
public:
    struct Options {
        eAction eNext = eAction::None;
        float fMoveSpeedRatio = 1;
        /// Sets out towards the heroine, instead of straight ahead.
        bool bDirection = false;
        /// Bounces; with a negative count only the clip's end stops it.
        int iCount = 0;
        /// Seconds between sprays of poison; -1 for none.
        float fCrateTime = -1;
    };

    CollsionMoveAttackAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    void MeetWall(Vec3 normal);
    void Spray();

    const Options options_;
    bool m_bOneCheck = false;
    Vec3 m_vDirection;
    int m_iCount = 0;
    float m_fAccumCrateThrowTime = 3;
};

}  // namespace ql
