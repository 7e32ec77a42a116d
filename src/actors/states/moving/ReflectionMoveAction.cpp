/*
 * Keeps one direction until Advance returns a wall's normal instead of zero; the state then either
 * ends or takes a new direction and moves on at once.
 */
#include "actors/states/moving/ReflectionMoveAction.h"

namespace ql {

void ReflectionMoveAction::OnEnter(eAction state, int iFrame) {
    Monster().m_bIsCollision = true;
    m_iCount = options_.iCount;
    m_vDirection = ToHeroine() == Vec3(0) ? Forward() : ToHeroine();
    MonsterState::OnEnter(state, iFrame);
}

void ReflectionMoveAction::OnFixedUpdate(eAction) {
    const Vec3 wall = Advance(m_vDirection, Numbers().MoveSpeed * options_.fRatio);
    if (wall == Vec3(0)) return;
    // With iCount 2, the first two walls turn it and the third ends the charge.
    if (m_iCount-- <= 0 && options_.eNext != eAction::None) return ChangeTo(options_.eNext);
    m_vDirection = IsHeroineScreened() || ToHeroine() == Vec3(0) ? glm::reflect(m_vDirection, wall) : ToHeroine();
    Advance(m_vDirection, Numbers().MoveSpeed);
}

}  // namespace ql
