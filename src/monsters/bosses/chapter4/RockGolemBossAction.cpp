#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Plods after the heroine, pounds the ground, and calls up helpers. Its clips deal the blows.
class RockGolemBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Walk});
        Add<DieAction>(Die, "Die");
        Add<PcTargetRunAction>(Walk, "Walk", {.arrAction = {Attck, Attck2, Attck3}, .fCheckLen = 1.5f});
        Add<LocalAction>(Attck, "Attack01", {.eNext = Idle});
        Add<LocalAction>(Attck2, "Attack02", {.eNext = Idle});
        Add<SummonsAction>(Attck3, "Victory",
                           {.fSummonTime = 0.95f, .fMin = 1, .fMax = 2, .eNextAction = Idle, .iCount = 3});
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
    }
};

const Behaviour<RockGolemBossAction> kRockGolemBoss(eMonster::RockGolemBoss);

}  // namespace

}  // namespace ql
