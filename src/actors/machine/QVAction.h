#pragma once

#include <map>
#include <memory>

#include "actors/machine/ActionState.h"

namespace ql {

class Actor;
class Animation;

/// An actor's state machine. It owns the states, cross-fades their clips, and is stepped by its actor.
class QVAction : public Tracked {
public:
    static constexpr float kFade = 0.2f;

    /// Takes the place of any earlier state with the same id.
    void CreateState(std::unique_ptr<ActionState> state);
    /// Null when there is no such state.
    ActionState* GetStateInfo(eAction eStateID) const;

    /// Does nothing for an id without a state, and only enters the current state again. `eNextStateID` is queued for
    /// the end of the clip. The ids change last, so the exit and entry hooks still see the old ones.
    void ChangeToState(eAction eStateID, float fFadeValue = kFade, eAction eNextStateID = eAction::None);
    void FixedStep();

    /// The normalised time of the current state's clip.
    float GetAniNow() const;
    /// Plays the current state's clip again from its start.
    void PlayAnimation();
    /// Whether the body hurts by touch in the current state.
    bool IsBodyCollsionCheck() const;

    /// Empty when the actor is gone, or of another kind.
    template <class T>
    Ref<T> GetActor() const {
        return m_pActor.As<T>();
    }

    std::map<eAction, std::unique_ptr<ActionState>> m_dicState;
    eAction m_eStateID = eAction::None;
    eAction m_eBeforeStateID = eAction::None;
    eAction m_eNextStateID = eAction::None;
    float m_fFadeValue = 0;
    Ref<Actor> m_pActor;
    Ref<Animation> m_pAnimation;
    float TimeScale = 1;

protected:
    /// `initial` becomes the current id without being entered.
    void init(Animation* animation, Actor* pActor, eAction initial);
    virtual void StatFixedUpdate() {}

    template <class State>
    State& Add(eAction id, std::string clip, typename State::Options options) {
        return Keep(std::make_unique<State>(StateSetup{id, std::move(clip), *this}, std::move(options)));
    }
    template <class State>
    State& Add(eAction id, std::string clip = "") {
        if constexpr (std::is_constructible_v<State, StateSetup>)
            return Keep(std::make_unique<State>(StateSetup{id, std::move(clip), *this}));
        else
            return Add<State>(id, std::move(clip), {});
    }

private:
    template <class State>
    State& Keep(std::unique_ptr<State> state) {
        State& kept = *state;
        CreateState(std::move(state));
        return kept;
    }
    void ChangeClip(ActionState* current, const ActionState& next, float fade);
};

}  // namespace ql
