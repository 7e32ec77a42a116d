/*
 * Runs a stab that may repeat. Each play of the clip takes a new aim and allows one new hit, while
 * movement and hits are confined to the move windows. The weapon trail follows windows of its own
 * in two of the states.
 */
#include "actors/states/attacks/StabAttckAction.h"

#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"

namespace ql {

StabAttckAction::StabAttckAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {
    m_fTimeScale = options.fAniSpeed;
}

void StabAttckAction::OnEnter(eAction state, int iFrame) {
    iAttackCount = options_.iAttackCount;
    TakeAim();
    MonsterState::OnEnter(state, iFrame);
}

void StabAttckAction::OnExit(eAction state, int iFrame) {
    // Leaving in the middle of a trail window would otherwise keep the trail on.
    Monster().ToggleTrail(false);
    MonsterState::OnExit(state, iFrame);
}

void StabAttckAction::TakeAim() {
    bOneAttack = true;
    Monster().m_bIsCollision = false;
    vDirection = ToHeroine();
}

void StabAttckAction::OnFixedUpdate(eAction state) {
    if (state == eAction::Attck4) Monster().ToggleTrail(IsClipBetween(0.342f, 0.762f));
    if (state == eAction::AttackEnd) Monster().ToggleTrail(IsClipBetween(0.14f, 0.6f));
    // The default second window, from -1 to -1, can hold no clip time and so stays shut.
    if (!IsClipBetween(options_.fStartMove, options_.fEndMove) &&
        !IsClipBetween(options_.fStartMove2, options_.fEndMove2))
        return;

    if (state != eAction::Attck4) Advance(vDirection, Numbers().AttackSpeed * options_.fAttackSpeed);
    // Once comes last, so a step out of reach doesn't use up the hit.
    if (options_.bAttack && ReachesHeroine() && Once(bOneAttack)) StrikeHeroine();
}

bool StabAttckAction::ReachesHeroine() const {
    if (HeroineDistance() > Numbers().CollsionSize) return false;
    const float angle = Single::Physics()->GetAngleToPosition(ToHeroine(), Forward(), true);
    // With fAngle 45 and fMinAngle 0, an angle of 30 passes, but -30 and 60 don't.
    return (options_.fAngle == kAnyAngle || std::abs(angle) <= options_.fAngle) && angle >= options_.fMinAngle;
}

void StabAttckAction::OnEndAnim(eAction state, int iFrame) {
    // A count of 2 gives three plays; the base class hears only of the last one's end.
    if (iAttackCount-- > 0) {
        TakeAim();
        return m_QVAction.PlayAnimation();
    }
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(OrIdle(options_.eNextAction));
}

}  // namespace ql
