/*
 * Runs a cycle in which Idle leads to Attck, Attck to Idle2, and Idle2 back to Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Opens, lets out what its table row names, and closes again.
class CoffinAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Lower bound of the summoning range; the upper one lies 3 above it, so 2 gives 2 to 5.
        const float delay = pActor->m_MonsterData.SummonsDalyTime;
        Add<LocalAction>(Idle2, "Close", {.eNext = Idle});
        Add<IdleToWalkOrAttackAction>(Idle, "", {.fMin = 2, .fMax = 3.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "");
        // Being hurt is just a 0.1 wait that leads to Attck.
        Add<IdleToWalkOrAttackAction>(Damage, "", {.fMin = 0.1f, .fMax = 0.1f, .eNextAction = Attck});
        Add<SummonsAction>(Attck, "Open",
                           {.fSummonTime = 0.05f, .fMin = delay, .fMax = delay + 3, .eNextAction = Idle2, .iCount = 3});
    }
};

const Behaviour<CoffinAction> kCoffin(eMonster::Coffin);

}  // namespace

}  // namespace ql
