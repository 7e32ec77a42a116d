/*
 * Moves the monster first in a fixed update, and then checks its run time and its distance, in
 * that order. Heading picks the way and GoOn the follow-up.
 */
#include "actors/states/moving/PcTargetRunAction.h"

#include "actors/Draws.h"
#include "monsters/MoveObjectInfo.h"

namespace ql {

PcTargetRunAction::PcTargetRunAction(const StateSetup& setup, Options options)
    : MonsterState(setup), options_(std::move(options)) {
    m_fTimeScale = options_.fAniSpeed;
}

void PcTargetRunAction::OnEnter(eAction state, int iFrame) {
    Monster().m_bIsCollision = true;
    m_fRunActionTime = KXUtil::RandomRange(1.5f, 2.5f);
    MonsterState::OnEnter(state, iFrame);
}

void PcTargetRunAction::OnFixedUpdate(eAction) {
    Advance(Heading(), Numbers().MoveSpeed * options_.fMoveRatio);
    // While the heroine is dead a spent time has no effect, and only coming within fCheckLen ends
    // the run.
    if (RunsOut(m_fRunActionTime) && IsHeroineAlive()) {
        GoOn(eAction::Attck);
    } else if (HeroineDistance() < options_.fCheckLen) {
        GoOn(options_.eNextAction);
    }
}

Vec3 PcTargetRunAction::Heading() const {
    const Ref<MoveObjectInfo> waypoints = MoveObjectInfo::Instance();
    // The wall test comes last, so it is made only when there is a waypoint to take.
    if (!waypoints || waypoints->list_MovePoint.empty() || !IsHeroineScreened()) return ToHeroine();
    return KXMath::GetDirection(Position(), waypoints->GetPCNearPoint(Position()), true);
}

void PcTargetRunAction::GoOn(eAction unlessListed) {
    ChangeTo(options_.arrAction.empty() ? unlessListed : RandomEntry(options_.arrAction));
}

}  // namespace ql
