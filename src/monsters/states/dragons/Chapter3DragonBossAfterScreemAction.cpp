/*
 * Plays the scream on entry and books all the strikes at once, for 1, 2, 3 and 4 seconds later.
 * The coroutine runner times them, so the change to `Idle` at the clip's end doesn't have to wait
 * for the last.
 */
#include "monsters/states/dragons/Chapter3DragonBossAfterScreemAction.h"

#include "actors/Effects.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "monsters/states/dragons/Chapter3DragonBossScreemAction.h"

namespace ql {
namespace {

constexpr int kStrikes = 4;
constexpr float kStrikeScale = 2.5f;

}  // namespace

Chapter3DragonBossAfterScreemAction::Chapter3DragonBossAfterScreemAction(const StateSetup& setup)
    : MonsterState(setup), go_attack(RequiredChild("DragonAttackEffect")) {}

void Chapter3DragonBossAfterScreemAction::OnEnter(eAction, int) {
    Audio::Play({Chapter3DragonBossScreemAction::kSound});
    for (int second = 1; second <= kStrikes; ++second) {
        // No position is bound, so each strike looks up the heroine when it falls.
        Single::Coroutine()->WaitTime(Bind(this, &Chapter3DragonBossAfterScreemAction::Strike), second);
    }
}

void Chapter3DragonBossAfterScreemAction::Strike() const {
    // This replaces the effect's own scale and doesn't multiply it.
    ShowEffect(*go_attack, {.at = WithY(HeroinePosition(), 1)})->SetLocalScale(Vec3(kStrikeScale));
}

void Chapter3DragonBossAfterScreemAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(eAction::Idle);
}

}  // namespace ql
