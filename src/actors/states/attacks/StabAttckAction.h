#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Lunges at the heroine in one or two windows of its clip, and hits her at most once in each play.
class StabAttckAction : public MonsterState {
public:
    static constexpr float kAnyAngle = -1;
    static constexpr float kAnySide = -999;

    struct Options {
        float fAniSpeed = 1;
        float fStartMove = 0;
        float fEndMove = 0;
        /// A factor on the monster's attack speed.
        float fAttackSpeed = 1;
        /// How far off its forward she may stand.
        float fAngle = kAnyAngle;
        /// Further plays of the clip.
        int iAttackCount = 0;
        float fStartMove2 = -1;
        float fEndMove2 = -1;
        /// Without, only its template's hit boxes hurt.
        bool bAttack = true;
        /// `None` stands for `Idle`.
        eAction eNextAction = eAction::None;
        /// The least signed angle from her direction to its forward.
        float fMinAngle = kAnySide;
    };

    StabAttckAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction state) override;

private:
    void TakeAim();
    bool ReachesHeroine() const;

    const Options options_;
    bool bOneAttack = false;
    int iAttackCount = 0;
    Vec3 vDirection;
};

}  // namespace ql
