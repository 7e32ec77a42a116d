#pragma once

#include "actors/machine/QVAction.h"
#include "actors/monster/eMonster.h"
#include "actors/weapons/Shot.h"

namespace ql {

class MonsterActor;

/// A monster's state machine. Each kind derives its own, which only registers its states.
class MonsterAction : public QVAction {
public:
    /// How one kind's behaviour is made.
    struct Recipe {
        std::function<std::unique_ptr<MonsterAction>()> make;
        eAction firstState = eAction::Idle;
    };

    static void Register(eMonster kind, Recipe recipe);
    /// Throws for a kind that has none.
    static const Recipe& RecipeOf(eMonster kind);

    virtual void Monsterinit(Animation* animation, MonsterActor* pActor);

    MonsterActor& Monster() const { return *monster_; }
    /// A level shot from the monster's shot bone towards `target`, at its attack speed.
    Shot AimedShot(Vec3 target);

private:
    Ref<MonsterActor> monster_;
};

}  // namespace ql
