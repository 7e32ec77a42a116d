#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// A monster's death. It pays out at once, and leaves the room at the end of its clip.
class DieAction : public MonsterState {
public:
    struct Options {
        /// When given, it comes back a second later for an exit of its own.
        eAction eNextAction = eAction::None;
    };

    DieAction(const StateSetup& setup, Options options) : MonsterState(setup), m_eNextAction(options.eNextAction) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction, int) override;

private:
    void LeaveOffspring() const;
    void HealHeroine() const;
    void SetOffKillSkills() const;
    void Leave() const;

    bool bOneCheck = true;
    bool lingering_ = true;
    eAction m_eNextAction;
};

}  // namespace ql
