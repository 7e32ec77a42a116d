#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Chooses one of two attacks, and counts steps until it. A monster that is alone always takes the first.
class IdleToMonsterAttck : public MonsterState {
public:
    struct Options {
        /// The steps before each attack.
        int iDelayTic = 0;
        int iDelayTic2 = 0;
        eAction attack = eAction::None;
        eAction attack2 = eAction::None;
        /// In percent.
        int attack1Rate = 0;
        /// Runs as soon as the first attack is chosen.
        Action act_attack;
    };

    IdleToMonsterAttck(const StateSetup& setup, Options options) : MonsterState(setup), options_(std::move(options)) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
    eAction nextAction = eAction::None;
    int m_iDelayTic = 0;
};

}  // namespace ql
