/*
 * Shows the flash while the state lasts, then moves the owl out to (0, 0, 30) and starts
 * `FlyAttack`. The effect is switched off in `OnExit`, so it also goes when the state is left
 * before its clip ends.
 */
#include "monsters/states/OwlBossTeleportAction.h"

namespace ql {

OwlBossTeleportAction::OwlBossTeleportAction(const StateSetup& setup)
    : MonsterState(setup), go_Effect(RequiredChild("TeleportEffect")) {}

void OwlBossTeleportAction::OnEnter(eAction state, int iFrame) {
    MonsterState::OnEnter(state, iFrame);
    go_Effect->SetActive(true);
}

void OwlBossTeleportAction::OnExit(eAction state, int iFrame) {
    MonsterState::OnExit(state, iFrame);
    go_Effect->SetActive(false);
}

void OwlBossTeleportAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    Monster().SetPosition({0, 0, 30}, false, false);
    ChangeTo(eAction::FlyAttack);
}

}  // namespace ql
