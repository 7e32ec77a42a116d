/*
 * Drives a charge made of legs that end at walls. Each step moves, tries to strike, then handles a
 * wall and the poison timer. The strike flag is set on entry and again at each wall, which allows
 * one hit per leg.
 */
#include "actors/states/attacks/CollsionMoveAttackAction.h"

namespace ql {

void CollsionMoveAttackAction::OnEnter(eAction state, int iFrame) {
    m_fAccumCrateThrowTime = options_.fCrateTime;
    m_iCount = options_.iCount;
    m_bOneCheck = true;
    Monster().m_bIsCollision = false;
    MonsterState::OnEnter(state, iFrame);
    // A zero direction would leave the charge standing still, so it falls back to the monster's
    // facing.
    const bool aims = options_.bDirection && ToHeroine() != Vec3(0);
    m_vDirection = aims ? FreeHeading(ToHeroine(), options_.fMoveSpeedRatio * Numbers().MoveSpeed) : Forward();
}

void CollsionMoveAttackAction::OnFixedUpdate(eAction) {
    const Vec3 wall = Advance(m_vDirection, Numbers().AttackSpeed * options_.fMoveSpeedRatio);
    if (HeroineDistance() < (Monster().m_bBoss ? 1.5f : 1) && Once(m_bOneCheck)) StrikeHeroine();
    // Her thorns may have ended the charge.
    if (!m_bRealStart) return;
    if (wall != Vec3(0)) MeetWall(wall);
    if (options_.fCrateTime != -1 && RunsOut(m_fAccumCrateThrowTime)) Spray();
}

void CollsionMoveAttackAction::MeetWall(Vec3 normal) {
    m_bOneCheck = true;
    // With a count of 2 the first two walls turn it and the third ends the charge.
    if (m_iCount-- == 0) return ChangeTo(options_.eNext);
    m_vDirection = Monster().m_bBoss && ToHeroine() != Vec3(0) ? ToHeroine() : glm::reflect(m_vDirection, normal);
}

void CollsionMoveAttackAction::Spray() {
    // Reloading makes the sprays repeat; the first also waits a full interval.
    m_fAccumCrateThrowTime = options_.fCrateTime;
    FireRing(eWeapon::Poison2, 5,
             {.vPos = WithY(Position(), 0.5f), .fSpeed = Numbers().AttackSpeed, .bHomming = true, .fHomming = 1.5f});
}

void CollsionMoveAttackAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(options_.eNext);
}

}  // namespace ql
