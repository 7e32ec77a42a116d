#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Brings down four strikes of fire, a second apart, each where the heroine then stands.
class Chapter3DragonBossAfterScreemAction : public MonsterState {
public:
    explicit Chapter3DragonBossAfterScreemAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    void Strike() const;

    const Ref<Object> go_attack;
};

}  // namespace ql
