/*
 * Gives one heal per visit, early in the clip, and OnExit rearms it.
 */
#include "actors/states/HealerAction.h"

#include "stage/MonsterInfo.h"

namespace ql {

void HealerAction::OnFixedUpdate(eAction) {
    // The flag is spent even when GetHealMob finds none, so there is no second try.
    if (ClipTime() >= 0.7f || !Once(bOne)) return;
    if (const Ref<MonsterActor> weakest = MonsterInfo::Instance()->GetHealMob()) weakest->SetHP(Numbers().Attack1);
}

void HealerAction::OnExit(eAction state, int iFrame) {
    MonsterState::OnExit(state, iFrame);
    bOne = true;
}

void HealerAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(eAction::Walk);
}

}  // namespace ql
