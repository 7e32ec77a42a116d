#pragma once

#include "actors/machine/LocalAction.h"

namespace ql {

/// The heroine stands, and attacks as soon as she has a target.
class IdleToAttck : public LocalAction {
public:
    struct Options {
        int iDelayTic = 0;
    };

    IdleToAttck(const StateSetup& setup, Options options) : LocalAction(setup), m_iMaxDelayTic(options.iDelayTic) {}

    void OnEnter(eAction, int) override { m_iDelayTic = m_iMaxDelayTic; }
    void OnExit(eAction, int) override { m_iDelayTic = m_iMaxDelayTic; }
    void OnFixedUpdate(eAction) override;

private:
    int m_iDelayTic = 0;
    int m_iMaxDelayTic;
};

}  // namespace ql
