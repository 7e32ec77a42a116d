#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Vanishes from the glade in a flash, to begin its passes.
class OwlBossTeleportAction : public MonsterState {
public:
    explicit OwlBossTeleportAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    const Ref<Object> go_Effect;
};

}  // namespace ql
