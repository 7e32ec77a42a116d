/*
 * Applies the orb's element to a monster near it at each fixed step, while the heroine is looking
 * for targets. The room picks the monster around the orb, not around her, and the flags decide
 * which effects land.
 */
#include "actors/heroine/CircleMoveAttackAction.h"

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/scene/Members.h"
#include "stage/MonsterInfo.h"

namespace ql {

QL_COMPONENT(CircleMoveAttackAction);

void CircleMoveAttackAction::Describe(Members& members) {
    QL_FIELDS(bFire, bIce, bPoison);
}

void CircleMoveAttackAction::OnFixedStep() {
    const Ref<MonsterInfo> room = MonsterInfo::Instance();
    if (!room || !room->pPCActor->m_bTatget) return;
    const Ref<MonsterActor> monster = room->GetSelectMobAttckPositon(Owner().Position(), {}, 0.3f, true);
    if (!monster || !monster->IsFighting()) return;
    // Something solid between orb and monster blocks the touch, so orbs do not work through walls.
    if (!Single::Physics()->CheckRayAllInCollision(Owner().Position(), monster->GetPosition()).empty()) return;

    if (bFire) monster->SetFire(false);
    if (bIce) monster->SetIce(eSkill::a066_IceCircel);
    if (bPoison) monster->SetPoison(false);
}

}  // namespace ql
