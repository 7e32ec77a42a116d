#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Starts its shock wave afresh as the blow of its clip lands. The particles do the hurting.
class Chapter3ZombieKingAttak5Action : public MonsterState {
public:
    struct Options {
        Ref<Object> goattack;
    };

    Chapter3ZombieKingAttak5Action(const StateSetup& setup, Options options)
        : MonsterState(setup), m_Attack(options.goattack) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    const Ref<Object> m_Attack;
};

}  // namespace ql
