#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Crosses the glade three times, always the same way, dropping bombs as it passes over the middle.
class OwlBossFlyAction : public MonsterState {
public:
    explicit OwlBossFlyAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    void Initiate(int count);
    void Make_Attack(int index);

    const Ref<Object> go_Attack;
    /// The pass, how far along it the owl is, and which of its bombs have been dropped.
    int Count = 0;
    float t = 0;
    std::array<bool, 5> arr_EnableAttack{};
};

}  // namespace ql
