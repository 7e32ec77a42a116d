/*
 * Sets up a dragon that begins asleep, and keeps a hidden zombie to copy as its summons.
 * KeepZombie finds that zombie during set-up and leaves it in go_mob; the Idle state holds
 * Make_Summon as a callback, which clones it into the room. Idle2 leads to the roar or back to
 * Idle, where the bite and the claw are chosen.
 */
#include "framework/KXUtil.h"
#include "monsters/Behaviour.h"
#include "monsters/states/dragons/Chapter3DragonBossAfterScreemAction.h"
#include "monsters/states/dragons/Chapter3DragonBossAttackAction.h"
#include "monsters/states/dragons/Chapter3DragonBossScreemAction.h"
#include "monsters/states/dragons/Chapter3DragonBossSleepAction.h"
#include "monsters/states/dragons/IdleToMonsterAttck.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "stage/MonsterInfo.h"

namespace ql {
namespace {

/// Wakes, and from its bed rains fire, bites and claws. It calls up zombies, and eats them to heal.
class Chapter3DragonBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        KeepZombie();
        Add<Chapter3DragonBossSleepAction>(DragonSleep, "Sleep");
        Add<DieAction>(Die, "Die");
        Add<Chapter3DragonBossScreemAction>(Roar, "Scream");
        Add<Chapter3DragonBossAfterScreemAction>(AfterRoar, "Flame Attack");
        Add<IdleToMonsterAttck>(Idle, "Idle01",
                                {.iDelayTic = 24,
                                 .iDelayTic2 = 24,
                                 .attack = Attck,
                                 .attack2 = Attck2,
                                 .attack1Rate = 50,
                                 .act_attack = Bind(this, &Chapter3DragonBossAction::Make_Summon)});
        Add<Chapter3DragonBossAttackAction>(Attck, "Basic Attack");
        Add<Chapter3DragonBossAttackAction>(Attck2, "Claw Attack");
        // Roar fills two of the three slots, so the list leans towards it over Idle.
        Add<IdleToRunOrAttckAction>(Idle2, "Idle02", {.arrAction = {Roar, Roar, Idle}, .fMin = 1, .fMax = 1.5f});
        Add<DamageAction>(Damage, "Get Hit", {.bMove = true});
    }

    /// The hall holds one zombie outside its registry, which is only there to be copied.
    void KeepZombie() {
        go_mob = Scenes::Find("zombie_fatty_jump");
        // Without the zombie the set-up still finishes: go_mob stays null and Make_Summon does
        // nothing.
        if (!go_mob) return Log::Error("The sleeping dragon's hall has no zombie_fatty_jump");
        go_mob->SetActive(false);
        go_mob->Get<MonsterActor>()->Delete_HPSlider();
    }

    void Make_Summon() {
        if (!go_mob) return;
        const Ref<MonsterInfo> room = MonsterInfo::Instance();
        const Ref<Object> zombie = KXUtil::Get_Clone(*go_mob, room->Owner(), {0.5f, 0, -5.5f});
        // The model was switched off in KeepZombie, so its copy is switched on here.
        zombie->SetActive(true);
        // Set on the copy alone; the model keeps its own value.
        zombie->Get<MonsterActor>()->Spoil = false;
        room->AddMonster(zombie);
    }

    // The model for summoned zombies, null if the scene has none. It stays switched off and is
    // never itself added to the room.
    Ref<Object> go_mob;
};

const Behaviour<Chapter3DragonBossAction> kChapter3DragonBoss(eMonster::Chapter3DragonBoss, eAction::DragonSleep);

}  // namespace

}  // namespace ql
