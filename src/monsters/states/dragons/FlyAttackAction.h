#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Strafes the hall several times, each time along one of ten lanes, which a beam shows beforehand.
class FlyAttackAction : public MonsterState {
public:
    struct Options {
        /// Seconds that one pass takes.
        float fNextAction = 0;
        float fAniSpeed = 1;
        /// The number of passes.
        int iCount = 0;
    };

    FlyAttackAction(const StateSetup& setup, Options options);
    ~FlyAttackAction() override;

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    void StartPass();
    void ShowWarning();
    void Fly();

    const Options options_;
    /// Seconds left of the wait before the pass, and of the pass itself.
    float fMoveDelayTime = 0;
    float fAccumNextAction = 0;
    int iCount = 0;
    Vec3 heading_;
    bool bOneAttack = false;
    Ref<Object> goEffect;
};

}  // namespace ql
