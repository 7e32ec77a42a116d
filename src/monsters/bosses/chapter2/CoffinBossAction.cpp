/*
 * Runs a summoning loop: Attck opens the coffin, Idle2 closes it, and Idle waits before it opens
 * again. The wait comes from the monster's own data and the list of monsters from its table id, so
 * one class serves several coffins.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Never moves. It opens to let out three monsters whenever the last ones have fallen.
class CoffinBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Read once here, so a later change to the data does not alter the wait. A SummonsDalyTime
        // of 5 gives a wait from 5 to 6.
        const float delay = pActor->m_MonsterData.SummonsDalyTime;
        Add<LocalAction>(Idle2, "Close", {.eNext = Idle});
        Add<IdleToWalkOrAttackAction>(Idle, "", {.fMin = delay, .fMax = delay + 1, .eNextAction = Attck});
        Add<DieAction>(Die, "");
        // A hit does not go back to Idle: after a fixed 0.1 the coffin goes to Attck, which cuts
        // the long wait short.
        Add<IdleToWalkOrAttackAction>(Damage, "", {.fMin = 0.1f, .fMax = 0.1f, .eNextAction = Attck});
        Add<SummonsAction>(Attck, "Open",
                           {.fSummonTime = 0.05f,
                            .fMin = 1,
                            .fMax = 2,
                            .eNextAction = Idle2,
                            .arrSummonsList = Dwellers(),
                            .iCount = 3});
    }

    /// The graveyard's coffin is the first that the heroine meets, and holds no book mages.
    std::vector<std::string> Dwellers() const {
        constexpr int kGraveyardCoffin = 2012;
        std::vector<std::string> paths{"SkeletonWarrior/SkeletonWarrior",
                                       "Skeleton/Skeleton",
                                       "SkeletonArcher/SkeletonArcher",
                                       "SkeletonMage/SkeletonMage",
                                       "Zombie_commoner/Zombie_commoner",
                                       "Zombie_fatty/zombie_fatty",
                                       "Zombie_fatty/zombie_fatty_Disgorge",
                                       "Zombie_fatty/zombie_fatty_jump",
                                       "Zombie_snapper/zombie_snapper",
                                       "Zombie_snapper/zombie_snapper_division",
                                       "OneEyedBat/OneEyedBat2"};
        // Table id 2012 keeps the eleven names above; another id gets thirteen. The id must be set
        // before Monsterinit, since the list is built there once.
        if (Monster().MonsterTableID != kGraveyardCoffin) {
            paths.insert(paths.end(),
                         {"SkeletonMageBook/skeleton_mage_book", "SkeletonMageBook/skeleton_mage_book_fire"});
        }
        return paths;
    }
};

// Starting in Attck makes the coffin open at once instead of first waiting out Idle.
const Behaviour<CoffinBossAction> kCoffinBoss(eMonster::CoffinBoss, eAction::Attck);

}  // namespace

}  // namespace ql
