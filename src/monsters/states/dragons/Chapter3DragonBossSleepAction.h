#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Sleeps for a few seconds, then wakes with a scream.
class Chapter3DragonBossSleepAction : public MonsterState {
public:
    explicit Chapter3DragonBossSleepAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Ref<Object> snore_;
    float SleepTime;
};

}  // namespace ql
