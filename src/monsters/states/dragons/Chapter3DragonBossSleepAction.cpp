/*
 * Shows the snore while the state lasts, and counts `SleepTime` down in the fixed updates before
 * changing to `Roar`. The time is drawn once, in the constructor.
 */
#include "monsters/states/dragons/Chapter3DragonBossSleepAction.h"

#include "framework/KXUtil.h"

namespace ql {

Chapter3DragonBossSleepAction::Chapter3DragonBossSleepAction(const StateSetup& setup)
    : MonsterState(setup), snore_(RequiredChild("SleepEffect")), SleepTime(KXUtil::RandomRange(3.f, 7.f)) {}

void Chapter3DragonBossSleepAction::OnEnter(eAction, int) {
    snore_->SetActive(true);
}

void Chapter3DragonBossSleepAction::OnExit(eAction, int) {
    snore_->SetActive(false);
}

void Chapter3DragonBossSleepAction::OnFixedUpdate(eAction) {
    if (!RunsOut(SleepTime)) return;
    // A later sleep would count down from 100, without a new draw.
    SleepTime = 100;
    ChangeTo(eAction::Roar);
}

}  // namespace ql
