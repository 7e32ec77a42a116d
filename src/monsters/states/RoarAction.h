#pragma once

#include "actors/states/MonsterState.h"
#include "platform/core/Clock.h"

namespace ql {

/// Raises the monster's attacks by a tenth for twenty seconds of real time. A further roar only makes that last longer.
class RoarAction : public MonsterState {
public:
    explicit RoarAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    void TimeUpdate();
    /// Adds the roar's amounts to the three attacks, or with -1 takes them off.
    void AddToAttacks(int sign) const;

    int addDamage1 = 0;
    int addDamage2 = 0;
    int addDamage3 = 0;
    Ref<Object> go_roar;
    bool roar = false;
    DateTime roarEndTime;
};

}  // namespace ql
