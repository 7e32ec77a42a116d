/*
 * Overrides the jump's `Release` to fire a ring of beams from the monster's own spot at height
 * 0.5.
 */
#include "monsters/states/Chapter3SpiderBossJumpAttackAction.h"

namespace ql {

void Chapter3SpiderBossJumpAttackAction::Release() {
    constexpr int iCrateNum = 6;
    FireRing(eWeapon::Laserbeam4, iCrateNum, {.vPos = WithY(Position(), 0.5f), .fSpeed = Numbers().AttackSpeed});
}

}  // namespace ql
