#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Heals the weakest monster of the room by the healer's attack value, then walks.
class HealerAction : public MonsterState {
public:
    explicit HealerAction(const StateSetup& setup) : MonsterState(setup) { m_fTimeScale = 1.3f; }

    void OnExit(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    bool bOne = true;
};

}  // namespace ql
