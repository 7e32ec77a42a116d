#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Creeps towards the heroine behind its guard, then attacks.
class DefenceAction : public MonsterState {
public:
    struct Options {
        float timescale = 1;
    };

    DefenceAction(const StateSetup& setup, Options options) : MonsterState(setup) { m_fTimeScale = options.timescale; }

    void OnEnter(eAction, int) override;
    void OnEndAnim(eAction, int) override;
    void OnFixedUpdate(eAction) override;

private:
    /// The share of the way to her that it covers in a step.
    float t = 0;
};

}  // namespace ql
