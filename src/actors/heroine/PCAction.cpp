/*
 * Fills the heroine's state machine with clips and timings that depend on her weapon.
 * `ChangeWeapon` runs it again for each change of gear.
 */
#include "actors/heroine/PCAction.h"

#include "actors/heroine/ControllMoveAction.h"
#include "actors/heroine/IdleToAttck.h"
#include "actors/heroine/PCActor.h"
#include "actors/heroine/PCDieAction.h"
#include "actors/heroine/WeaponStyle.h"
#include "actors/states/BowAttackAction.h"

namespace ql {

void PCAction::init(Animation* animation, PCActor* pActor, eWeaponModel iWeapon) {
    using enum eAction;
    QVAction::init(animation, pActor, Idle);
    m_Actor = pActor;
    // The old states hold the last weapon's clips, so they go before the new ones are added.
    m_dicState.clear();

    const WeaponStyle& style = StyleOf(iWeapon);
    const std::string clips = style.clips;
    Add<IdleToAttck>(Idle, clips + "_BattleIdle");
    // Looks like `Idle`, but holds the next attack back by four steps.
    Add<IdleToAttck>(Idle2, clips + "_BattleIdle", {.iDelayTic = 4});
    Add<PCDieAction>(Die, "Stun");
    Add<ControllMoveAction>(Run, clips + "_Run");
    Add<BowAttackAction>(
        ArrowAttck, clips + "_Attack",
        {.fScale = style.attackClipSpeed, .iAttackTic = style.stepsToShot, .bMob = false, .fForceEndAni = 0.5f});
}

}  // namespace ql
