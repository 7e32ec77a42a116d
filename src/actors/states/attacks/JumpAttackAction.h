#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Jumps, and on landing sends out a ring of bullets and hurts the heroine if she is underneath.
class JumpAttackAction : public MonsterState {
public:
    struct Options {
        float fAniSpeed = 1;
        float fStartMove = 0;
        float fEndMove = 0;
        /// A factor on the monster's attack speed.
        float fAttackSpeed = 1;
        /// Bullets in the ring.
        int iNum = 0;
        /// At the heroine, or else anywhere.
        bool bPcTarget = false;
        bool bJumpEffect = false;
        float fEffectScale = 1;
    };

    JumpAttackAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

protected:
    /// What it sends out on landing.
    virtual void Release();

    const Options options_;

private:
    bool bCrateThrowObject = false;
    bool bOneAttack = false;
    bool bOneCheckJumpEffect = false;
    Vec3 vDirection;
};

}  // namespace ql
