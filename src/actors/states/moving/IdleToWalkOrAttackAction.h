#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Stands for a while, turning to the heroine and showing its aim lines towards the end, then goes on.
class IdleToWalkOrAttackAction : public MonsterState {
public:
    struct Options {
        float fMin = 0;
        float fMax = 0;
        eAction eNextAction = eAction::None;
        /// Unless -1, it goes on to `eNextAction` only with the heroine this near, and walks otherwise.
        float fMaxCheckLen = -1;
        bool bThrowLine = true;
        float fAniSpeed = 1;
        /// Whether it flinches meanwhile.
        bool bCollsion = true;
        /// When given, one of these follows instead.
        std::vector<eAction> arrAction;
        /// The share of the angle to the heroine that it turns in a step.
        float fHomming = 0.2f;
        bool bGuidLine = true;
    };

    IdleToWalkOrAttackAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    int Pick() const;
    eAction Planned() const {
        return options_.arrAction.empty() ? options_.eNextAction : options_.arrAction.at(m_iIndex);
    }
    eAction Choice() const;

    const Options options_;
    /// The wait that is left, and what is left of it when the aim lines show.
    float m_fRunActionTime = 0;
    float m_fRunActionTime2 = 0;
    int m_iIndex = 0;
};

}  // namespace ql
