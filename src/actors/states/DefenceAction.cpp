/*
 * Keeps the guard up while the monster faces the heroine and closes in, then lowers it and
 * attacks.
 */
#include "actors/states/DefenceAction.h"

#include "platform/core/Time.h"

namespace ql {

void DefenceAction::OnEnter(eAction, int) {
    Monster().Defence = true;
    t = 0;
}

void DefenceAction::OnFixedUpdate(eAction) {
    const Vec3 goal = WithY(HeroinePosition(), Position().y);
    // The share grows with each step and applies to the way still left, so the approach starts
    // almost still and quickens.
    t += Time::kFixedStep * 0.0002f;
    Monster().Owner().LookAt(goal);
    Monster().Owner().SetPosition(Lerp(Position(), goal, t));
}

void DefenceAction::OnEndAnim(eAction, int) {
    ChangeTo(eAction::Attck);
    Monster().Defence = false;
}

}  // namespace ql
