/*
 * Restarts the attack object 0.75 seconds after entry, and goes on to `Run` when the clip ends.
 */
#include "monsters/states/Chapter3ZombieKingAttak5Action.h"

#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"

namespace ql {

void Chapter3ZombieKingAttak5Action::OnEnter(eAction, int) {
    // It may still be on from the last attack, and then switching it on would change nothing.
    m_Attack->SetActive(false);
    Single::Coroutine()->WaitTime(Bind(m_Attack, &Object::SetActive, true), 0.75f);
}

void Chapter3ZombieKingAttak5Action::OnEndAnim(eAction, int) {
    ChangeTo(eAction::Run);
}

}  // namespace ql
