#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Only stands there until it is broken.
class BoxAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<LocalAction>(Idle, "");
        Add<DieAction>(Die, "");
    }
};

const Behaviour<BoxAction> kBox(eMonster::Box);

}  // namespace

}  // namespace ql
