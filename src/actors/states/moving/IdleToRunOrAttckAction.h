#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Waits, then attacks if the heroine is close, and otherwise picks what to do.
class IdleToRunOrAttckAction : public MonsterState {
public:
    struct Options {
        std::vector<eAction> arrAction;
        /// Attacks from any distance.
        bool bNowAttck = false;
        float fMin = 0;
        float fMax = 0;
    };

    IdleToRunOrAttckAction(const StateSetup& setup, Options options)
        : MonsterState(setup), options_(std::move(options)) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
    float m_fRunActionTime = 0;
};

}  // namespace ql
