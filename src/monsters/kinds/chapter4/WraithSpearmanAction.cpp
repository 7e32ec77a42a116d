/*
 * Sets up a lancer that alternates between Defence and Attck, and links its spear's particles to
 * the actor.
 */
#include "actors/hitboxes/ParticleCollision2.h"
#include "framework/KXUtil.h"
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Creeps up behind its shield, then lunges. What hurts is the particles of its spear.
class WraithSpearmanAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0, .fMax = 0.5f, .eNextAction = Defence});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        // Drawn once per monster, so each one creeps at its own pace.
        Add<DefenceAction>(Defence, "Defend", {.timescale = KXUtil::RandomRange(0.1f, 0.3f)});
        // The lunge itself has bAttack off, since the particles do the harm.
        Add<StabAttckAction>(Attck, "MeleeAttack",
                             {.fStartMove = 0.2f, .fEndMove = 0.7f, .bAttack = false, .eNextAction = Defence});
        // Searches inactive children too. The result is used unchecked, so the template must hold
        // a ParticleCollision2.
        pActor->Owner().GetInChildren<ParticleCollision2>(Search::IncludeInactive)->m_MonsterActor = pActor;
    }
};

const Behaviour<WraithSpearmanAction> kWraithSpearman(eMonster::WraithSpearman);

}  // namespace

}  // namespace ql
