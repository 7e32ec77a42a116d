#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Flies off in a wide curve to its right, over the walls.
class UpMoveAction : public MonsterState {
public:
    struct Options {
        /// With `None` it stays where the flight ends.
        eAction eNextAction = eAction::None;
        /// Seconds of flight.
        float fNextAction = 0;
        float fAniSpeed = 1;
    };

    UpMoveAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
    float fAccumNextAction = 0;
};

}  // namespace ql
