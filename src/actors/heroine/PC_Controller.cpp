/*
 * Keeps the last accepted stick direction and switches the heroine between running and idling.
 * Init stores her before binding the handlers, as both read her HP and ignore input at 0 or less.
 */
#include "actors/heroine/PC_Controller.h"

#include "actors/heroine/PCActor.h"
#include "framework/KXEventSGT.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "stage/MonsterInfo.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {

void PC_Controller::Init(PCActor* pActor) {
    m_pActor = pActor;
    if (const Ref<InGameUIMgr> display = InGameUIMgr::Instance()) {
        display->SetJoyStickEvent(Bind(this, &PC_Controller::OnUIEventTouchDirection),
                                  Bind(this, &PC_Controller::OnUIEventTouchEnd));
    }
}

void PC_Controller::OnUIEventTouchDirection(Tracked*, const EventArgs* vArgs) {
    constexpr float kJitter = 2;
    if (m_pActor->Get_HP() <= 0) return;
    const Vec2 direction = Normalized(Single::Event()->GetArgs<Vec2>(vArgs));
    // Measured from the last accepted direction, so a slow turn adds up until it passes kJitter:
    // 1.5 is ignored, 3 is taken.
    if (Single::Physics()->GetAngleToPosition({m_vDirection, 0}, {direction, 0}, false) > kJitter) {
        m_vDirection = direction;
    }
    m_pActor->m_cAction.ChangeToState(eAction::Run);
}

void PC_Controller::OnUIEventTouchEnd(Tracked*, const EventArgs*) {
    if (m_pActor->Get_HP() <= 0) return;
    const Ref<MonsterInfo> room = MonsterInfo::Instance();
    // Without a room she takes the plain Idle.
    m_pActor->m_cAction.ChangeToState(room && room->IsAttackMonster() ? eAction::Idle2 : eAction::Idle);
}

}  // namespace ql
