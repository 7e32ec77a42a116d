#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

class FollowObject;

/// Raises a ring of hit boxes, which goes along with the dryad for a while.
class DryadBossSpellAction : public MonsterState {
public:
    explicit DryadBossSpellAction(const StateSetup& setup);
    ~DryadBossSpellAction() override;

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    const Ref<FollowObject> m_FollowObject;
};

}  // namespace ql
