#pragma once

#include "actors/machine/LocalAction.h"
#include "actors/monster/MonsterShots.h"

namespace ql {

/// Every timed shot, the heroine's and the monsters': it takes aim, counts steps, and fires once or in a series.
class BowAttackAction : public LocalAction {
public:
    struct Options {
        /// The clip's speed, which also shortens the step counts.
        float fScale = 1;
        int iAttackTic = 0;
        bool bMob = true;
        /// How often a monster plays the attack.
        int iCount = 1;
        /// The steps before each shot of a series, in place of `iAttackTic`.
        std::vector<int> arrCrateTiming;
        /// The clip time at which it ends; -1 for the clip's own end.
        float fForceEndAni = -1;
        /// Whether it turns to its aim.
        bool bTarget = true;
        /// A behaviour's own shot, given the position aimed at.
        Callback<Vec3> m_actionCrate;
    };

    BowAttackAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnEndAnim(eAction, int) override;
    void OnChangeAnim(eAction, int) override;
    void OnFixedUpdate(eAction state) override;

private:
    void Enter();
    /// The steps until the next shot of this play, which it uses up.
    int NextWait();
    void Shoot();
    eAction StateAfterMonstersAttack() const;

    const Options options_;
    /// One of these two is the actor.
    const Ref<PCActor> pPCActor;
    const Ref<MonsterActor> monster_;
    std::optional<MonsterShots> shots_;
    int m_iArrowCrateTime = 0;
    Vec3 m_vTarget;
    int m_iCount;
    int iCrateIndex = 0;
    /// The heroine's target.
    Ref<MonsterActor> pMobActor;
    bool m_bShot = false;
};

}  // namespace ql
