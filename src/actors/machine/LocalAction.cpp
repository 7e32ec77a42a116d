/*
 * Leaves a state whose clip has ended, and empties the machine's queue only after asking for the
 * queued state.
 */
#include "actors/machine/LocalAction.h"

namespace ql {

void LocalAction::OnEndAnim(eAction, int) {
    if (m_QVAction.m_eNextStateID != eAction::None) {
        ChangeTo(m_QVAction.m_eNextStateID);
        m_QVAction.m_eNextStateID = eAction::None;
    }
    if (m_eNextAction != eAction::None) ChangeTo(m_eNextAction);
}

}  // namespace ql
