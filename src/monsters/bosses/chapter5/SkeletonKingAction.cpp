/*
 * Builds the state table of a boss with two attacks, and supplies the shots of one itself.
 * Summoning runs through AttackStart, Attck and AttackEnd, then back to Idle. For the blasts, the
 * Attck2 state calls GetThrowInfo, which fires nothing at once but books five delayed calls to
 * Blast. Each call works out its own place from the wave number.
 */
#include "actors/weapons/WeaponActor.h"
#include "framework/KXCoroutineSGT.h"
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Keeps his court about him, and sends lines of blasts across the floor.
class SkeletonKingAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Leads straight to AttackStart, so he summons before Idle gets its first choice.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn",
            {.fMin = 1.6666f, .fMax = 1.6666f, .eNextAction = AttackStart, .bCollsion = false, .bGuidLine = false});
        // In an even draw Attck2 has four chances in eight, Walk three and AttackStart one. Walk
        // leads on to Attck2, so seven in eight end in blasts.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = 1,
                                       .fMax = 3.5f,
                                       .eNextAction = Attck2,
                                       .arrAction = {Attck2, Attck2, Attck2, Walk, Walk, Walk, Attck2, AttackStart}});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.8f});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Attck2});
        Add<BowAttackAction>(Attck2, "Attack1",
                             {.fScale = 1.1f,
                              .iAttackTic = 38,
                              .iCount = 3,
                              .m_actionCrate = Bind(this, &SkeletonKingAction::GetThrowInfo)});
        Add<IdleToWalkOrAttackAction>(AttackStart, "AttackStart", {.fMin = 1, .fMax = 1, .eNextAction = Attck});
        // The summoning at 1.05 has to stay inside the 1.4 that the state lasts.
        Add<SummonsAction>(Attck, "AttackLoop",
                           {.fSummonTime = 1.05f,
                            .fMin = 1.4f,
                            .fMax = 1.4f,
                            .eNextAction = AttackEnd,
                            .arrSummonsList = {"FootMan/FootmanHP", "Healer/Mage_Healer", "HoresMan/Horseman_Lit",
                                               "skeleton_swordsman/skeleton_swordsJumpman",
                                               "SkeletonGrunt/skeleton_grunt", "SkeletonProArcher/skeleton_archer"},
                            .iCount = 2});
        Add<IdleToWalkOrAttackAction>(AttackEnd, "AttackEnd", {.fMin = 0.85f, .fMax = 0.85f, .eNextAction = Idle});
    }

    // The target goes unused: the blasts follow his facing, not the heroine's place.
    void GetThrowInfo(Vec3 /*vTarget*/) {
        constexpr int kWaves = 5;
        constexpr float kSecondsApart = 0.1f;
        for (int wave = 1; wave <= kWaves; ++wave) {
            // All the waits start now, so each is multiplied by its wave: 0.1 s for the first, 0.5
            // s for the fifth. With a plain 0.1 all five would go off together.
            KXCoroutineSGT::Instance()->WaitTime(Bind(this, &SkeletonKingAction::Blast, wave), kSecondsApart * wave);
        }
    }

    /// Each wave stands a stride further along the way that he faces by then.
    void Blast(int wave) {
        constexpr float kStride = 3;
        const Vec3 forward = Monster().Owner().Forward();
        // Counted from the bone and not from the blast before: wave 1 stands 3 ahead and wave 5
        // stands 15. Waves start at 1, as 0 would put a blast on the bone itself.
        const Vec3 place = Monster().m_trArrowCrateBone->Position() + forward * (kStride * wave);
        Fire(eWeapon::AirAttack, {.vPos = place, .vDirection = forward, .qvAction = this})->WaitTimeOff(1.5f, 0.5f);
    }
};

const Behaviour<SkeletonKingAction> kSkeletonKing(eMonster::SkeletonKing, eAction::Spawn);

}  // namespace

}  // namespace ql
