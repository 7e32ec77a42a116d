/*
 * Sets up a boss who fights behind summoned guards. Idle picks between walking, slashing from
 * afar, summoning and leaping, and summoning leads back to Idle. The leap has its own follow-up
 * state for the cut.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Keeps two guards about him, sends slashes from afar and leaps in to cut.
class Chapter3SkeletonKingBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Attck has four of the nine slots, Walk and AttackAfterJump two each, and Roar one, so
        // slashes make up most of the list and summoning the least.
        Add<IdleToRunOrAttckAction>(
            Idle, "Idle",
            {.arrAction = {Walk, Attck, Attck, Attck, Walk, Attck, Roar, AttackAfterJump, AttackAfterJump},
             .fMin = 0.7f,
             .fMax = 1.2f});
        Add<BowAttackAction>(Attck, "Attack", {.fScale = 0.8f, .iAttackTic = 25, .iCount = 1});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        // Two guards are called from a list of twelve names. The names are paths, so each must
        // match its monster's folder and file, letter case included.
        Add<SummonsAction>(
            Roar, "Roar",
            {.fSummonTime = 0.5f,
             .fMin = 1,
             .fMax = 2,
             .eNextAction = Idle,
             .arrSummonsList = {"SkeletonWarrior/SkeletonWarrior", "SkeletonArcher/SkeletonArcher",
                                "SkeletonMage/SkeletonMage", "Zombie_commoner/Zombie_commoner",
                                "Zombie_fatty/zombie_fatty", "Zombie_fatty/zombie_fatty_Disgorge",
                                "Zombie_fatty/zombie_fatty_jump", "Zombie_snapper/zombie_snapper",
                                "Zombie_snapper/zombie_snapper_division", "OneEyedBat/OneEyedBat2",
                                "SkeletonMageBook/skeleton_mage_book", "SkeletonMageBook/skeleton_mage_book_fire"},
             .iCount = 2});
        // The leap deals no blow of its own, since bAttack is off; it passes to Attck4 for the
        // cut.
        Add<AttackAfterJumpAction>(AttackAfterJump, "Jump",
                                   {.fStartMove = 0.2f,
                                    .fEndMove = 0.7f,
                                    .eNext = Attck4,
                                    .bAttack = false,
                                    .fJumpLen = 1,
                                    .iCount = 0,
                                    .iCrateCount = 8,
                                    .fEffectScale = 1.2f});
        Add<StabAttckAction>(Attck4, "Attack4",
                             {.fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 1, .fAngle = 120});
    }
};

// Starting in Roar calls the guards before Idle makes its first choice.
const Behaviour<Chapter3SkeletonKingBossAction> kChapter3SkeletonKingBoss(eMonster::Chapter3SkeletonKingBoss,
                                                                          eAction::Roar);

}  // namespace

}  // namespace ql
