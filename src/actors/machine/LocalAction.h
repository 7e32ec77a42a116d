#pragma once

#include "actors/machine/QVAction.h"

namespace ql {

/// A state that moves on at the end of its clip: to the machine's queued state, then to its own next one.
class LocalAction : public ActionState {
public:
    struct Options {
        eAction eNext = eAction::None;
    };

    explicit LocalAction(const StateSetup& setup) : ActionState(setup) {}
    LocalAction(const StateSetup& setup, Options options) : ActionState(setup), m_eNextAction(options.eNext) {}

    void OnEnter(eAction, int) override { m_bRealStart = true; }
    void OnExit(eAction, int) override { m_bRealStart = false; }
    void OnEndAnim(eAction, int) override;

protected:
    void ChangeTo(eAction state) { m_QVAction.ChangeToState(state); }

    bool m_bRealStart = false;

private:
    eAction m_eNextAction = eAction::None;
};

}  // namespace ql
