/*
 * Fixes the target on entry and uses it only when the clip ends, so the heroine has that long to
 * leave the ring.
 */
#include "monsters/states/Chapter3SkeletonMageBookBossAttackAction.h"

#include "actors/Effects.h"
#include "actors/hitboxes/ParticleCollision2.h"

namespace ql {

void Chapter3SkeletonMageBookBossAttackAction::OnEnter(eAction, int) {
    pcpos = HeroinePosition();
    ShowEffect("Effect/FireBallTargetBossRing", {.at = WithY(pcpos, 0.15f), .life = 3});
}

void Chapter3SkeletonMageBookBossAttackAction::OnEndAnim(eAction, int) {
    const Ref<Object> splash = ShowEffect("Monster/Effect/WaterSplash5WayAttack", {.at = pcpos, .life = 3});
    // Tells the hit box which monster it belongs to. The search takes in inactive children, so one
    // that starts switched off is found too.
    splash->GetInChildren<ParticleCollision2>(Search::IncludeInactive)->m_MonsterActor = Monster();
    ChangeTo(eAction::Walk);
}

}  // namespace ql
