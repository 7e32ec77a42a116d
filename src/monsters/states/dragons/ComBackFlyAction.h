#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Glides in from beyond the far wall to where it lands.
class ComBackFlyAction : public MonsterState {
public:
    struct Options {
        float fAniSpeed = 1;
    };

    ComBackFlyAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;
};

}  // namespace ql
