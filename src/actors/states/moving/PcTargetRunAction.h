#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Chases the heroine, by way of the room's waypoints when a wall is between them.
class PcTargetRunAction : public MonsterState {
public:
    struct Options {
        /// What follows when it has come within `fCheckLen`. When its time runs out, it attacks.
        eAction eNextAction = eAction::None;
        /// When given, one of these follows in both cases.
        std::vector<eAction> arrAction;
        float fCheckLen = 0;
        float fMoveRatio = 1;
        float fAniSpeed = 1;
    };

    PcTargetRunAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    Vec3 Heading() const;
    void GoOn(eAction unlessListed);

    const Options options_;
    float m_fRunActionTime = 0;
};

}  // namespace ql
