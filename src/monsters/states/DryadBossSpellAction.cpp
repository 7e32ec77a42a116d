/*
 * Keeps one ring of hit boxes for the life of the state instead of making one for each cast. The
 * constructor clones it, ties it to the dryad and hides it; each entry moves it to her and starts
 * it.
 */
#include "monsters/states/DryadBossSpellAction.h"

#include "actors/hitboxes/MobWeaponCollision.h"
#include "framework/KXUtil.h"
#include "framework/behaviours/FollowObject.h"

namespace ql {

DryadBossSpellAction::DryadBossSpellAction(const StateSetup& setup)
    : MonsterState(setup),
      m_FollowObject(KXUtil::Get_Clone<FollowObject>(std::string("Monster/Dryad/DryadBossAround"))) {
    m_FollowObject->tf_Target = Monster().Owner();
    m_FollowObject->InActive_AfterSecond = 18;
    Object& ring = m_FollowObject->Owner();
    ring.SetActive(false);
    // The ring has just been switched off, so the search must include inactive children to find
    // the thorns.
    for (const Ref<MobWeaponCollision> thorn : ring.GetAllInChildren<MobWeaponCollision>(Search::IncludeInactive)) {
        thorn->m_MonsterActor = Monster();
    }
}

DryadBossSpellAction::~DryadBossSpellAction() {
    // The ring may have been destroyed before this state.
    if (m_FollowObject) m_FollowObject->Owner().Destroy();
}

void DryadBossSpellAction::OnEnter(eAction, int) {
    // It only starts to follow in the next frame, and must not hurt where it last was.
    m_FollowObject->Owner().SetPosition(Position());
    m_FollowObject->Initiate_t();
}

void DryadBossSpellAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    // The ring isn't hidden here; `InActive_AfterSecond` sets how long it stays.
    ChangeTo(eAction::Idle);
}

}  // namespace ql
