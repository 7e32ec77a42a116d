#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Charges at the heroine, and again from every wall that it meets. Only its touch hurts.
class SkeletonAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<ReflectionMoveAction>(Run, "Run");
    }
};

const Behaviour<SkeletonAction> kSkeleton(eMonster::Skeleton, eAction::Run);

}  // namespace

}  // namespace ql
