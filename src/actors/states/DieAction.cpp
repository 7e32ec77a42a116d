/*
 * Plays out a monster's death in two stages. Entry shows the burst, ends the running attack, and
 * then, if the room has a heroine, summons offspring, pays loot and experience, heals her and sets
 * off her kill skills. The end of the clip reports the monster to the room and either lets it
 * vanish or sends it on to a follow-up state. Each stage has its own flag that nothing here sets
 * again, so one instance serves one death.
 */
#include "actors/states/DieAction.h"

#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/SkillValues.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/Spoils.h"
#include "actors/states/SummonsAction.h"
#include "actors/weapons/WeaponActor.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXMath.h"
#include "framework/Single.h"

#include "stage/MonsterInfo.h"

namespace ql {

void DieAction::OnEnter(eAction state, int iFrame) {
    if (!Once(bOneCheck)) return;
    ShowEffect("Effect/SoulExplosionGreen", {.at = WithY(Position(), 1), .life = 2});
    if (Monster().m_bBoss) ShowEffect("Effect/BossDeath", {.at = WithY(Position(), 0)});
    Monster().BreakOffAttack();
    if (!RoomHeroine()) return;

    // Offspring join the room before this monster can be reported dead further down.
    LeaveOffspring();
    Spoils spoils(Monster(), Heroine());
    if (Monster().Spoil) spoils.DropLoot();
    Heroine().SetExp(RaisedBy(Monster().m_iExp, SkillValue(eSkill::a003_ExpGainUP_10)));
    if (Monster().Spoil) spoils.DropHearts();
    // OnEndAnim reports the same sequence id again, so DieMonster has to bear a second call.
    if (Monster().NowDie()) Leave();
    HealHeroine();
    SetOffKillSkills();
    MonsterState::OnEnter(state, iFrame);
}

void DieAction::LeaveOffspring() const {
    if (Numbers().Summons == "None") return;
    // The first spot is at 90 degrees, the fourth at 360; a fifth would share the first one's
    // direction.
    for (int i = 0; i < Numbers().SummonsCount; ++i)
        Summon(Numbers().Summons, FreeSpot(Yawed(kForward, 90.f * (i + 1)), 1));
}

void DieAction::HealHeroine() const {
    const int rings = Heroine().CountWorn(eEquipType::e04_Ring, eGrade::a02_Rare);
    // Two counted rings and a skill value of 0.01 give 0.03, which is 3 percent of her maximum HP.
    const float share = 0.01f * static_cast<float>(rings) + SkillValue(eSkill::a014_Heal_MobDie_1Per);
    if (share > 0) Heroine().SetHp(TruncatedProduct(share, Heroine().Get_MaxHP()), false, nullptr, false);
}

void DieAction::SetOffKillSkills() const {
    const Vec3 origin = Spoils::DropPoint(Monster());
    if (HeldSkill(eSkill::a010_A_Suicidal_Explosion)) {
        Fire(eWeapon::FireNovaRed, {.vPos = origin, .qRotate = Tilted(Forward()), .qvAction = m_QVAction})
            ->Owner()
            .Destroy(2);
    }
    if (!HeldSkill(eSkill::a011_Death_PublicHarm)) return;
    // Shots leave at 0, 60 and so on up to 300 degrees. Attack is asked for anew for each, and the
    // critical flag is dropped.
    for (int i = 0; i < 6; ++i) {
        bool critical = false;
        const int attack =
            TruncatedProduct(SkillValue(eSkill::a011_Death_PublicHarm), Heroine().GetAttack(critical, nullptr, false));
        Fire(eWeapon::SniperBlueOBJ, {.vPos = origin,
                                      .vDirection = Yawed(kForward, 60.f * i),
                                      .qvAction = Heroine().m_cAction,
                                      .fSpeed = 5,
                                      .iAttack = attack});
    }
}

void DieAction::OnEndAnim(eAction, int) {
    if (!Once(lingering_)) return;
    // What the killing hit has queued must not raise it again.
    m_QVAction.m_eNextStateID = eAction::None;
    Leave();
    if (m_eNextAction == eAction::None) {
        ShowEffect("Effect/Vanish", {.at = WithY(Position(), 0)});
        return;
    }
    // This comes after Leave, so the object is active for the wait and the next state whatever
    // leaving did to it.
    Monster().Owner().SetActive(true);
    Single::Coroutine()->WaitTime(Bind(this, &DieAction::ChangeTo, m_eNextAction), 1);
}

void DieAction::Leave() const {
    if (const Ref<MonsterInfo> room = MonsterInfo::Instance()) room->DieMonster(Monster().m_iSeqID);
}

}  // namespace ql
