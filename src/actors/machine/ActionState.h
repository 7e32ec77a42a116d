#pragma once

#include <string>

#include "actors/machine/eAction.h"
#include "platform/core/Ref.h"

namespace ql {

class QVAction;

/// What every state is built from.
struct StateSetup {
    eAction eStateID;
    /// Empty for no clip.
    std::string strAnimName;
    QVAction& qvAction;
};

/// One state of a `QVAction`, which calls its hooks.
class ActionState : public Tracked {
public:
    explicit ActionState(const StateSetup& setup)
        : m_QVAction(setup.qvAction), m_eStateID(setup.eStateID), m_strAnimClip(setup.strAnimName) {}

    /// `iFrame` is -1 in a change of state, and 0 when the current state is entered again.
    virtual void OnEnter(eAction, int /*iFrame*/) {}
    virtual void OnExit(eAction, int /*iFrame*/) {}
    /// Runs in every step in which no clip plays.
    virtual void OnEndAnim(eAction, int /*iFrame*/) {}
    /// The state is about to be left for the one given.
    virtual void OnChangeAnim(eAction, int /*iFrame*/) {}
    virtual void OnFrameUpdate(eAction, int /*iFrame*/) {}
    virtual void OnFixedUpdate(eAction) {}

    void OnEventEnter() { OnEnter(m_eStateID, m_iFrame); }
    void OnEventExit() { OnExit(m_eStateID, m_iFrame); }
    void OnEventChangeAnim(eAction eChangeState) { OnChangeAnim(eChangeState, 0); }

    QVAction& m_QVAction;
    const eAction m_eStateID;
    const std::string m_strAnimClip;
    /// The speed of the clip.
    float m_fTimeScale = 1;

private:
    static constexpr int m_iFrame = -1;
};

}  // namespace ql
