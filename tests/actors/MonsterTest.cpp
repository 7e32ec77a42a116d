/*
 * Checks a monster from hatching to death: how its figures grow with the run, how much of a hit
 * gets through, how it flinches, burns, freezes and hurts by touch, and what it leaves behind.
 * Damage goes in directly through Deal and Kill, or as a real arrow through Shoot where the
 * reaction to being struck matters. Drops lie in the room until Loot collects them, so pickups are
 * counted before it is called. A skill taken at enchant 1 has its v4 added to its base value,
 * which explains many of the expected numbers.
 */
#include "actors/ArenaTest.h"
#include "actors/heroine/PCHommingActor.h"
#include "actors/monster/Spoils.h"
#include "monsters/Behaviour.h"
#include "platform/render/ModelView.h"
#include "stage/pickups/HommingTarget.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

using enum eAction;
using enum eSkill;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MonsterTest : public ArenaTest {
protected:
    // Returns what got through, which can be less or more than was asked for. No step runs in
    // between, so burns and other effects over time stay out of the figure.
    static int Deal(MonsterActor& monster, int damage) {
        const int before = Wounds(monster);
        monster.SetDamege({.iDamege = damage});
        return Wounds(monster) - before;
    }
    /// Lands one arrow.
    void Shoot(const MonsterActor& monster) {
        // The wait ends when the wounds grow, so the target must be one that an arrow can still
        // hurt.
        const int before = Wounds(monster);
        Fire(eWeapon::Arrow,
             {.vPos = monster.GetPosition() + Vec3(0, 0.75f, -1), .qvAction = Heroine().m_cAction, .fSpeed = 26});
        StepsUntil([&] { return Wounds(monster) > before; });
    }
    // The margin of ten is enough even for a monster in its Spawn state, which lets through 30
    // percent.
    static void Kill(MonsterActor& monster) { monster.SetDamege({.iDamege = 10 * kFoeHp}); }
    static ChapterServerData& Loot() {
        ObjectPoolMgr::Instance()->CollectAll();
        return User().m_ChapterGetItemInfo;
    }
};

TEST_F(MonsterTest, MonstersGrowWithStageAndChapterAndBossesDont) {
    Enter();
    struct Case {
        int chapter, stage, home, hp, attack;
    };
    // In chapter 1 HP changes by 20 for each stage away from the first: stage 12 gives 11 * 20 =
    // 220, and stage 0 gives -20. The attack change is one amount added to Attack1 and Attack3
    // alike, and a home chapter later than the one played can push it below zero.
    for (const auto& [chapter, stage, home, hp, attack] : {Case{1, 12, 1, 220, 28},
                                                           {3, 5, 1, 2200, 262},
                                                           {2, 1, 4, 0, -250},
                                                           {1, 0, 1, -20, -3},
                                                           {5, 50, 5, 10'720, 152}}) {
        User().ChapterStageInfo.SelectChapter = chapter;
        User().CurStage = stage;
        const MonsterData& grown = Hatch(At(0, 5), home).m_MonsterData;
        EXPECT_THAT((std::array{grown.HP, grown.MaxHP, grown.Attack1, grown.Attack3}),
                    ElementsAre(1000 + hp, 1000 + hp, 100 + attack, 300 + attack));
        EXPECT_EQ(Hatch(At(0, 5), home, true).m_MonsterData.HP, 1000);
    }
}

TEST_F(MonsterTest, EachChangeToAHitTruncatesWhatTheOneBeforeLeft) {
    Enter();
    MonsterActor& monster = Spawn({.type = eMonsterType::Ranged});
    Mind(monster).Add<LocalAction>(eAction::Spawn, "Idle");
    monster.m_cAction->ChangeToState(eAction::Spawn);
    // In the Spawn state 30 percent gets through: 299.1, cut to 299.
    EXPECT_EQ(Deal(monster, 997), 299);
    Take(a046_Berserker, {.v2 = 1.5f});
    // 299 * 1.5 = 448.5, cut to 448.
    EXPECT_EQ(Deal(monster, 997), 448);
    Take(a052_BossMassMurderer, {.v1 = 0.25f, .v4 = 0.05f, .enchant = 1});
    Take(a055_ShortRangeMonsterMassMurderer, {.v1 = 9});
    // Neither new skill fits a ranged monster that is no boss, so the figure stays.
    EXPECT_EQ(Deal(monster, 997), 448);
    monster.m_bBoss = true;
    // 0.25 + 0.05 adds 30 percent: 448 * 1.3 = 582.4. Without the earlier cuts it would be 583.
    EXPECT_EQ(Deal(monster, 997), 582);
    Take(a058_LongRangeMonsterMassMurderer, {.v1 = 0.25f});
    // A ranged boss gets both bonuses, one after the other: 582 * 1.25 = 727.5, cut to 727. Adding
    // the two percentages first would give 694.
    EXPECT_EQ(Deal(monster, 997), 727);
}

TEST_F(MonsterTest, AGuardTakesHalfToThreeQuartersAndNeverFlinches) {
    Enter();
    MonsterActor& guard = Spawn();
    guard.Defence = guard.m_bIsCollision = true;
    std::set<int> taken;
    // The range has 25 whole values, 50 to 74. If they are equally likely, 400 draws miss a given
    // one about once in twelve million runs.
    for (int i = 0; i < 400; ++i) taken.insert(Deal(guard, 100));
    EXPECT_EQ(std::pair(*taken.begin(), *taken.rbegin()), std::pair(50, 74));
    Shoot(guard);
    EXPECT_EQ(guard.State(), Idle);
}

TEST_F(MonsterTest, FiveHitsMakeItFlinchBackAndTheSixthStrikeBack) {
    Enter();
    MonsterActor& monster = Spawn({0, 2});
    const Vec3 size = monster.Owner().LocalScale();
    Mind(monster).Add<LocalAction>(Attck, "Idle");
    for (int hit = 0; hit < 5; ++hit) {
        const float z = monster.GetPosition().z;
        monster.m_bIsCollision = true;
        Shoot(monster);
        ASSERT_EQ(monster.State(), Damage);
        // A second arrow so soon doesn't count.
        monster.m_bIsCollision = true;
        // If this arrow counted, the sixth hit and the strike back would come in the third round,
        // and the loop would fail there.
        Shoot(monster);
        EXPECT_NE(monster.Owner().LocalScale(), size);
        StepsUntil([&] { return monster.State() == Idle; });
        // The start is measured anew in each round, because the pushes add up.
        EXPECT_NEAR(monster.GetPosition().z - z, 0.36f, 0.05f);
        EXPECT_EQ(monster.Owner().LocalScale(), size);
    }
    monster.m_bIsCollision = true;
    Shoot(monster);
    EXPECT_EQ(monster.State(), Attck);
}

TEST_F(MonsterTest, ItsTouchHurtsEveryTwoSecondsByHalfItsAttackAndABossesInFull) {
    Enter();
    // The pair 0.81 and, after the move below, 0.79 encloses the reach of its touch.
    MonsterActor& monster = Spawn({0, 0.81f});
    driver.Wait(1);
    EXPECT_EQ(Wounds(), 0);
    Place(0, 0.02f);
    driver.Wait(1.9);
    EXPECT_EQ(Wounds(), 50);
    monster.m_bBoss = true;
    // This passes the two-second mark since first contact. The second touch deals the full 100 on
    // top of the earlier 50.
    driver.Wait(0.2);
    EXPECT_EQ(Wounds(), 150);
}

TEST_F(MonsterTest, BurnAndPoisonTickNineTimesOrFourteenWhenToppedUp) {
    Enter();
    Take(a021_Blaze, {.v1 = 0.125f, .v4 = 0.0625f, .enchant = 1});
    Take(a068_FireCircel, {.v1 = 0.01f});
    Take(a022_Poison, {.v1 = 0.25f});
    // Only her base attack counts.
    Take(a004_DamageUP_100);
    MonsterActor& burnt = Spawn({-2, 5});
    MonsterActor& stoked = Spawn({0, 5});
    MonsterActor& poisoned = Spawn({2, 5});
    const int children = burnt.Owner().ChildCount();
    burnt.SetFire(true);
    stoked.SetFire(true);
    // The second call comes while the fire still burns. It lengthens the burn and sets the damage
    // of the ticks to the value of a068_FireCircel.
    stoked.SetFire(false);
    poisoned.SetPoison(true);
    driver.Wait(3.1);
    // With a base attack of 1000 the ticks are 0.1875 * 1000 = 187 after the cut, 0.01 * 1000 =
    // 10, and 0.25 * 1000 = 250. Poison is the slowest, with four of its nine ticks done by now.
    EXPECT_THAT((std::array{Wounds(burnt), Wounds(stoked), Wounds(poisoned)}), ElementsAre(9 * 187, 14 * 10, 4 * 250));
    driver.Wait(7);
    EXPECT_EQ(Wounds(poisoned), 9 * 250);
    // The child count is back to its start, so the effects hung on the monsters are gone.
    for (const MonsterActor* monster : {&burnt, &stoked, &poisoned}) EXPECT_EQ(monster->Owner().ChildCount(), children);
}

TEST_F(MonsterTest, FrostLastsASecondAndEverySlowEndsTenSecondsIntoItsLife) {
    Enter();
    MonsterActor& monster = Spawn();
    const auto look = [&] { return std::pair(monster.BuffSpeed, monster.m_render->GetFloat("_LightLevel")); };
    Take(a023_Freeze, {.v2 = 0.5f, .v4 = -0.125f, .enchant = 1});
    monster.SetIce(a023_Freeze);
    driver.Wait(0.9);
    // 0.5 - 0.125 = 0.375. Both are binary fractions, so the exact comparison holds.
    EXPECT_EQ(look(), std::pair(0.375f, 1.f));
    driver.Wait(0.2);
    EXPECT_EQ(look(), std::pair(1.f, 0.f));

    Take(a039_MoveDeceleration, {.v1 = 6, .v2 = 0.5f});
    // 0.9 + 0.2 + 8.7 puts the monster 9.8 seconds into its life; the next wait takes it past ten.
    driver.Wait(8.7);
    EXPECT_EQ(monster.BuffSpeed, 0.5f);
    driver.Wait(0.4);
    EXPECT_EQ(monster.BuffSpeed, 1);
}

TEST_F(MonsterTest, TheHitThatFlinchesAndKillsLeavesItDeadUntilItsClipEndsTheRoom) {
    Enter();
    MonsterActor& monster = Spawn({.hp = 1});
    monster.m_bIsCollision = true;
    Shoot(monster);
    // The dead take no more damage, and a further hit must not restart the dying.
    EXPECT_EQ(Deal(monster, 100), 0);
    // It was the last monster, so the portal opens when its death clip of about 50 steps is over.
    EXPECT_NEAR(StepsUntil([] { return Room().goPortal->IsActive(); }), 50, 1);
    EXPECT_EQ(monster.State(), Die);
    EXPECT_FALSE(monster.Owner().IsActive());
}

TEST(SpoilsTest, GoldIsSplitEvenlyWithTheRestOnTheLastCoin) {
    // With less gold than coins there are fewer coins, so that none is worth nothing.
    EXPECT_THAT(Spoils::SplitGold(7, 10), ElementsAre(1, 1, 1, 1, 1, 1, 1));
    // 7 / 5 gives 1 a coin, and the last takes the remaining 2 as well.
    EXPECT_THAT(Spoils::SplitGold(7, 5), ElementsAre(1, 1, 1, 1, 3));
}

TEST_F(MonsterTest, AKillPaysGoldExperienceAndHealingWithTheirBonuses) {
    Enter();
    // A second monster stays alive, so that the kill doesn't also clear the room.
    Spawn({-4, -8});
    Server().m_ChapterServerData.GoldPerMob = 100;
    Wear(eEquipType::e04_Ring, eGrade::a04_Epic);
    Take(a048_PropertyGod, {.v1 = 0.125f, .v4 = 0.125f, .enchant = 1});
    Take(a003_ExpGainUP_10, {.v1 = 0.25f});
    Take(a014_Heal_MobDie_1Per, {.v1 = 0.015f});
    Heroine().Set_HP(1000);
    MonsterActor& monster = Spawn();
    monster.m_iExp = 30;
    Kill(monster);
    EXPECT_THAT(Scenes::FindAll<HommingTarget>(), SizeIs(testing::Ge(5)));
    EXPECT_EQ(Loot().GoldPerMob, 135);
    // 30 * 1.25 = 37.5, cut to 37.
    EXPECT_EQ(Heroine().Get_Exp(), 37);
    EXPECT_NEAR(Heroine().Get_HP(), 1250, 1);
}

TEST_F(MonsterTest, DropsUseUpTheGrantAndNeverExceedIt) {
    Enter();
    const MonsterActor& monster = Spawn();
    ChapterServerData& grant = Server().m_ChapterServerData;
    grant.list_Item = {eEquipType::c02_Helmet, eEquipType::a03_Weapon};
    grant.arr_MaxScroll = {0, 1, 2, 3, 24};
    // DropLoot takes what it drops out of the grant, so the comparison needs a copy made
    // beforehand.
    const ChapterServerData granted = grant;
    for (int kill = 0; kill < 5000; ++kill) {
        Spoils(monster, Heroine()).DropLoot();
        Loot();
    }
    EXPECT_EQ(Loot().list_Item, granted.list_Item);
    EXPECT_EQ(Loot().arr_MaxScroll, granted.arr_MaxScroll);
}

TEST_F(MonsterTest, ABossDropsTwoHeartsAndABoxOneAsItVanishes) {
    Enter();
    Kill(Spawn({.type = eMonsterType::Boss}));
    EXPECT_THAT(Scenes::FindAll<PCHommingActor>(), SizeIs(2));
    MonsterActor& box = Spawn();
    box.m_eMonster = eMonster::Box;
    Kill(box);
    EXPECT_THAT(Scenes::FindAll<PCHommingActor>(), SizeIs(3));
    // The box is gone at once, while the boss still counts until its death clip ends.
    EXPECT_EQ(RoomHeadcount(), 1);
}

TEST_F(MonsterTest, OffspringStayInsideTheRoomAndDropNothing) {
    Enter();
    MonsterActor& parent = Spawn({kSideWall - 0.5f, 5});
    parent.m_MonsterData.Summons = "Dummy";
    parent.m_MonsterData.SummonsCount = 3;
    Kill(parent);
    // Sweeps up what the parent dropped, so that pickups found later could come from the offspring
    // alone.
    Loot();
    ASSERT_EQ(RoomHeadcount(), 4);
    EXPECT_THAT(Room().list_monster.at(1).second->GetPosition(), IsNear(At(kSideWall - 0.2f, 5), 0.11f));
    // The third lands a full unit inward of the parent, where the wall doesn't matter.
    EXPECT_THAT(Room().list_monster.at(3).second->GetPosition(), IsNear(At(kSideWall - 1.5f, 5)));
    // Struck down before they have even started.
    for (int i = 1; i < 4; ++i) Kill(*Room().list_monster.at(i).second);
    driver.Wait(0.5);
    EXPECT_THAT(Scenes::FindAll<HommingTarget>(), IsEmpty());
    StepsUntil([] { return RoomHeadcount() == 0; });
}

TEST_F(MonsterTest, TheSlainExplodeOverTheirNeighboursAndScatterSixShards) {
    Enter();
    Take(a010_A_Suicidal_Explosion, {.v1 = 0.5f, .v4 = 0.25f, .enchant = 1});
    Take(a011_Death_PublicHarm, {.v1 = 0.125f});
    MonsterActor& near = Spawn({1.4f, 5});
    MonsterActor& inLine = Spawn({0, 8});
    Kill(Spawn());
    EXPECT_THAT(Shots(eWeapon::SniperBlueOBJ), SizeIs(6));
    driver.Wait(2);
    // The neighbour takes the blast, (0.5 + 0.25) * 1000, and no shard. The other stands outside
    // the blast and takes one shard, 0.125 * 1000. The heroine is spared by both.
    EXPECT_THAT((std::array{Wounds(near), Wounds(inLine), Wounds()}), ElementsAre(750, 125, 0));
}

}  // namespace
}  // namespace ql
