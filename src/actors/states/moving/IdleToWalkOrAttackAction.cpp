/*
 * Picks a list entry on entry rather than at the end of the wait, so that the aim lines can
 * already be shown for it. Fixed updates turn the monster, run the wait down, show the lines in
 * its last third and then change state. OnExit puts the lines and the collision flag back.
 */
#include "actors/states/moving/IdleToWalkOrAttackAction.h"

#include "actors/Draws.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "stage/MonsterInfo.h"

namespace ql {

IdleToWalkOrAttackAction::IdleToWalkOrAttackAction(const StateSetup& setup, Options options)
    : MonsterState(setup), options_(std::move(options)) {
    m_fTimeScale = options_.fAniSpeed;
}

void IdleToWalkOrAttackAction::OnEnter(eAction state, int iFrame) {
    if (!options_.arrAction.empty()) m_iIndex = Pick();
    Monster().ToggleThrowLine(false, eAction::None);
    m_fRunActionTime = KXUtil::RandomRange(options_.fMin, options_.fMax);
    // A wait of 3 shows the lines once 0.999 of it is left.
    m_fRunActionTime2 = m_fRunActionTime * 0.333f;
    Monster().m_bIsCollision = options_.bCollsion;
    MonsterState::OnEnter(state, iFrame);
}

int IdleToWalkOrAttackAction::Pick() const {
    const int count = static_cast<int>(options_.arrAction.size());
    if (Monster().m_eMonster != eMonster::SkeletonKing) return RandomBelow(0, count);
    // The king's last entry calls his guard, which he does whenever it is thin.
    return RoomHeadcount() > 3 ? RandomBelow(0, count - 1) : count - 1;
}

void IdleToWalkOrAttackAction::OnExit(eAction state, int iFrame) {
    Monster().ToggleThrowLine(false, eAction::None);
    Monster().m_bIsCollision = true;
    MonsterState::OnExit(state, iFrame);
}

void IdleToWalkOrAttackAction::OnFixedUpdate(eAction) {
    if (Monster().IsIdleRotate() && ToHeroine() != Vec3(0)) {
        const float angle = Single::Physics()->GetAngleToPosition(Forward(), ToHeroine(), true);
        // With a share of 0.2 and the heroine 50 degrees aside, it turns 10 degrees now and 8 in
        // the next step, so the turn slows as it closes in.
        Monster().Owner().SetRotation(Facing(Yawed(Forward(), options_.fHomming * angle)));
    }
    const bool due = RunsOut(m_fRunActionTime);
    if (options_.bGuidLine && m_fRunActionTime <= m_fRunActionTime2)
        Monster().ToggleThrowLine(options_.bThrowLine, Planned());
    // The change comes last, since OnExit switches the lines off and a later toggle could bring
    // them back.
    if (due) ChangeTo(Choice());
}

eAction IdleToWalkOrAttackAction::Choice() const {
    if (!IsHeroineAlive()) return eAction::Walk;
    if (options_.fMaxCheckLen == -1) return Planned();
    return HeroineDistance() <= options_.fMaxCheckLen ? options_.eNextAction : eAction::Walk;
}

}  // namespace ql
