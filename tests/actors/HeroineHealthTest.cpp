/*
 * Checks everything that changes the heroine's HP: the chain of damage reductions, protection
 * after a hit, evasion, shields, reflection, healing, maximum HP, experience, death and revival.
 * Most tests build up skills and gear one at a time and repeat the same hit or heal, so each
 * expected number follows from the one before. Strike waits out her protection between hits, while
 * tests of the protection itself call SetDamege directly and count steps.
 */
#include "actors/ArenaTest.h"
#include "actors/heroine/CircleMove.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eSkill;
using Kind = eMonsterType;

class HeroineHealthTest : public ArenaTest {
protected:
    void SetUp() override { Enter(); }

    // Writes into the row of the shared skill table, unlike Take, which gives her a skill.
    static void SetPassive(eSkill skill, float value) { Table_Skill::Instance()->Row(skill).Value1 = value; }

    /// What a change of HP comes to, from `hp`.
    static int Heal(int amount, bool passive, bool healSkill, int hp = 5000) {
        Heroine().Set_HP(hp);
        Heroine().SetHp(amount, passive, nullptr, healSkill);
        // Measures what really arrived, so a heal that is cut off at her maximum returns the
        // smaller amount.
        return Heroine().Get_HP() - hp;
    }
};

TEST_F(HeroineHealthTest, EachReductionTruncatesWhatTheOneBeforeLeft) {
    const Hit hit{.iDamege = 997, .pMob = Spawn({.type = Kind::Ranged})};
    EXPECT_EQ(Strike(hit), 997);
    Heroine().IsDamageResistance = true;
    // Truncation at each stage matters: 997 / 2 gives 498, 498 x 0.75 gives 373, and 373 x 1.3
    // gives 484. Carrying the fractions along would end at 486.
    EXPECT_EQ(Strike(hit), 498);
    Take(a036_BlessingArmor, {.v1 = 0.5f, .v2 = 0.75f, .v4 = 0.25f, .enchant = 2});
    EXPECT_EQ(Strike(hit), 373);
    Take(a046_Berserker, {.v1 = 1.3f});
    EXPECT_EQ(Strike(hit), 484);
    // Three guards are taken, but the attacker is ranged, so the last one alone applies: 0.8 - 2 x
    // 0.05 = 0.7, and 484 x 0.7 gives 338.
    Take(a061_BossImmunizer, {.v1 = 0.1f});
    Take(a062_ShortRangeMonsterImmunizer, {.v1 = 0.1f});
    Take(a063_LongRangeMonsterImmunizer, {.v1 = 0.8f, .v4 = 0.05f, .enchant = 2});
    EXPECT_EQ(Strike(hit), 338);
    Wear(b01_Armor);
    // Gear truncates the part it takes off, not what is left: a tenth of 338 is 33, which leaves
    // 305, where 338 x 0.9 would give 304. The helmet likewise takes 14 of 299.
    EXPECT_EQ(Strike(hit), 305);
    Wear(b01_Armor, eGrade::a02_Rare);
    EXPECT_EQ(Strike(hit), 299);
    Wear(c01_Helmet);
    EXPECT_EQ(Strike(hit), 285);
    Wear(d04_Amulet);
    Heroine().Set_RoomEnter();
    EXPECT_EQ(Strike(hit), 257);
    // The amulet's tenth lasts for a time after she enters a room. Three seconds later the hit is
    // back to 285.
    driver.Wait(3);
    EXPECT_EQ(Strike(hit), 285);
    EXPECT_TRUE(driver.Shows("-285"));
    EXPECT_EQ(User().InGameHP, Heroine().Get_HP());
}

TEST_F(HeroineHealthTest, EachArmourAndHelmetGuardsAgainstOneKindOfHit) {
    const std::tuple<eEquipType, Kind, int> kGuards[] = {
        {b01_Armor, Kind::Ranged, 90},  {b02_Armor, Kind::Melee, 90}, {b03_Armor, Kind::BodyCollsion, 90},
        {c01_Helmet, Kind::Ranged, 95}, {c02_Helmet, Kind::Boss, 95}, {c03_Helmet, Kind::Stop, 95},
        {c04_Helmet, Kind::Melee, 95}};
    for (const auto& [item, guarded, damage] : kGuards) {
        // Takes off the item of the round before, so that reductions don't stack.
        Undress();
        Wear(item);
        for (const Kind kind : EnumValues<Kind>()) {
            EXPECT_EQ(Strike({.iDamege = 100, .eDamageType = kind}), kind == guarded ? damage : 100)
                << EnumName(item) << " against " << EnumName(kind);
        }
    }
}

TEST_F(HeroineHealthTest, ABumpIsSoftenedButNeverHeals) {
    SetPassive(b005_DamageDown, 40);
    EXPECT_EQ(Strike({.iDamege = 100, .eDamageType = Kind::BodyCollsion}), 60);
    // A reduction of 40 on a hit of 10 stops at 0 and doesn't turn into 30 HP gained.
    EXPECT_EQ(Strike({.iDamege = 10, .eDamageType = Kind::BodyCollsion}), 0);
}

TEST_F(HeroineHealthTest, AHitProtectsHerForEightStepsAndATrapForASecond) {
    Heroine().SetDamege({.iDamege = 1});
    Steps(7);
    Heroine().SetDamege({.iDamege = 10});
    Steps(1);
    Heroine().SetDamege({.iDamege = 100});
    // The hits of 1 and 100 land. The 10 came on the seventh step, while she was still protected.
    EXPECT_EQ(Wounds(), 101);

    Heroine().Set_HP(kMaxHp);
    Take(a049_TrapResearcher, {.v1 = 0.75f, .v4 = 0.125f, .enchant = 2});
    // The skill leaves 0.75 - 2 x 0.125 = 0.5 of trap damage. The first trap costs 1, the second
    // comes 48 steps later and is blocked, and the third, after 51, costs 100.
    for (const auto& [steps, damage] : {std::pair(8, 2), {48, 20}, {3, 200}}) {
        Steps(steps);
        Heroine().SetTrapDamage(damage);
    }
    EXPECT_EQ(Wounds(), 101);
}

TEST_F(HeroineHealthTest, ChancesToEvadeAddUp) {
    const Hit hit{.iDamege = 1, .pMob = Spawn()};
    // Together they make exactly one.
    Take(a041_MasterAvoidance, {.v1 = 0.2f, .v4 = 0.05f, .enchant = 2});
    Take(a045_Flexibility, {.v1 = 1, .v2 = 0.25f});
    Take(a056_ShortRangeMonsterDeceitfulPerson, {.v1 = 0.29f});
    Wear(c04_Helmet, eGrade::a04_Epic);
    Wear(b04_Armor, eGrade::a02_Rare);
    for (int i = 0; i < 100; ++i) Strike(hit);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_TRUE(Tells("Evasion"));

    // A hit without an attacker meets only 0.61 of it: 1950 of 5000 land, with a standard deviation of 34.
    for (int i = 0; i < 5000; ++i) Strike({.iDamege = 1});
    // Each hit that lands costs 1 HP, so her wounds are the number of hits. The margin of 120 is
    // about three and a half standard deviations.
    EXPECT_NEAR(Wounds(), 1950, 120);
}

TEST_F(HeroineHealthTest, EachOrbOfTheNewestShieldTakesOneHit) {
    Take(a031_Shield, {.enchant = 1, .picks = 2});
    Steps(1);
    ASSERT_EQ(Scenes::FindAll<CircleMove>().size(), 1u);
    // Two hits are swallowed whole and the third lands in full, from a single shield although the
    // skill was picked twice.
    for (const int taken : {0, 0, 100}) EXPECT_EQ(Strike({.iDamege = 100}), taken);
    Steps(1);
    EXPECT_THAT(Scenes::FindAll<CircleMove>(), testing::IsEmpty());
}

TEST_F(HeroineHealthTest, RingsReflectWhatTheSkillDoesOrElseTheWholeHit) {
    MonsterActor& attacker = Spawn();
    Wear(e02_Ring);
    Wear(e02_Ring, eGrade::a02_Rare);
    Strike({.iDamege = 100, .pMob = attacker});
    // The two rings together give back the hit once, not twice. With the skill, each 37 below is
    // 100 x (0.25 + 0.125), truncated, and it comes twice.
    EXPECT_EQ(Wounds(attacker), 100);
    Take(a032_ReflexDamage, {.v1 = 0.25f, .v4 = 0.125f, .enchant = 1});
    Strike({.iDamege = 100, .pMob = attacker});
    EXPECT_EQ(Wounds(attacker), 100 + 2 * 37);
}

TEST_F(HeroineHealthTest, AngerStartsAtItsShareOfHerHpAndWaitsBetweenRooms) {
    Take(a064_FastAnger, {.v1 = 0.35f});
    Take(a065_MaintainAnger, {.v1 = 2});
    Wear(d01_Amulet, eGrade::a02_Rare);
    Strike({.iDamege = 2499});
    // At 7501 HP she is still calm, and the next point, which brings her to three quarters, sets
    // it off.
    EXPECT_FALSE(Heroine().m_bLoopDamegeEffect);
    Strike({.iDamege = 1});
    bool critical = false;
    EXPECT_EQ(Heroine().GetAttack(critical, nullptr, false), 1200);
    EXPECT_TRUE(critical);
    EXPECT_NEAR(StepsUntil([] { return !Heroine().m_bLoopDamegeEffect; }, 20), 600, 1);
    EXPECT_EQ(Heroine().m_fAnger, 0);

    Strike({.iDamege = 2500});
    Heroine().ResetInfo();
    // Longer than the 600 steps, or twelve seconds, that the anger lasted above, so it would have
    // run out if ResetInfo hadn't halted it.
    driver.Wait(13);
    EXPECT_TRUE(Heroine().m_bLoopDamegeEffect);
}

TEST_F(HeroineHealthTest, EachBonusOfAHealBuildsOnTheOneBefore) {
    SetPassive(b004_HealRate, 30);
    Take(a013_HealUP, {.v1 = 10, .v4 = 1.25f, .enchant = 1, .picks = 2});
    EXPECT_EQ(Heal(100, false, false), 100);
    EXPECT_EQ(Heal(100, true, false), 130);
    // The skill adds 2 x (10 + 1.25) = 22.5 to the 130, truncated to 152. At half her HP or less,
    // the next skill makes that 152 x 1.5 = 228.
    EXPECT_EQ(Heal(100, true, true), 152);
    Take(a042_Decency, {.v1 = 0.5f, .v2 = 1.5f});
    EXPECT_EQ(Heal(100, true, true, 5001), 152);
    EXPECT_EQ(Heal(100, true, true), 228);
    Wear(e03_Ring, eGrade::a02_Rare);
    Wear(e03_Ring, eGrade::a02_Rare);
    // The rings work one after the other, each adding a truncated tenth: 228 + 22 = 250, then 250
    // + 25 = 275.
    EXPECT_EQ(Heal(100, true, true), 275);
    EXPECT_TRUE(driver.Shows("+275"));
    EXPECT_EQ(User().InGameHP, 5275);
    EXPECT_EQ(Heal(100, true, true, kMaxHp - 5), 5);
}

TEST_F(HeroineHealthTest, HerMaximumChangesBySharesOfTheFirstOneAndNeverKills) {
    Heroine().Set_HP(4000);
    Take(a012_MaxHPUP_20Per, {.v1 = 0.125f, .v4 = 0.125f, .enchant = 1, .picks = 2});
    // Her maximum grows by 2 x (0.125 + 0.125) of 10,000, and her HP rises by the same 5000.
    EXPECT_EQ(std::pair(Heroine().Get_HP(), Heroine().Get_MaxHP()), std::pair(9000, 15'000));
    Take(a038_AdvocatePeace, {.v1 = 0.5f, .v2 = 0.5f, .v4 = 0.25f, .enchant = 1});
    // Half of the first 10,000, not of the current 15,000. This skill leaves her HP where it was.
    EXPECT_EQ(std::pair(Heroine().Get_HP(), Heroine().Get_MaxHP()), std::pair(9000, 20'000));
    EXPECT_EQ(Heroine().Get_Attack(), 750);
    Heroine().Set_HP(100);
    Take(a037_BloodRevenge, {.v1 = -0.25f, .v2 = 1.5f});
    // Losing 2500 of her maximum would take her below zero from 100, so she is held at 1.
    EXPECT_EQ(std::pair(Heroine().Get_HP(), Heroine().Get_MaxHP()), std::pair(1, 17'500));
    EXPECT_EQ(Heroine().Get_Attack(), 1125);
}

TEST_F(HeroineHealthTest, AHeartFliesToHerAndHealsAFifthButAtLeast300) {
    for (const auto& [maxHp, heal] : {std::pair(10'000, 2000), {1000, 300}}) {
        Heroine().Set_MaxHP(maxHp);
        Heroine().Set_HP(1);
        Templates::Clone("Effect/PowerupIconHeart", {.position = Vec3(3, 0.75f, 6)});
        driver.Wait(1.5);
        EXPECT_EQ(Heroine().Get_HP(), 1 + heal);
    }
}

TEST_F(HeroineHealthTest, SheGainsOneLevelAtATimeUpToTheEleventh) {
    const auto standing = [] { return std::tuple(Heroine().LV, Heroine().Get_Exp(), User().InGameSkillCount); };
    SetPassive(b006_LevelHeal, 30);
    Heroine().Set_HP(1000);
    Heroine().SetExp(90);
    Heroine().SetExp(180);
    // 90 + 180 less the 100 for the level leaves 170. The surplus brings no second level until she
    // gains experience again.
    EXPECT_EQ(standing(), std::tuple(2, 170, 1));
    EXPECT_EQ(Heroine().Get_HP(), 1130);
    Wear(d01_Amulet, eGrade::a04_Epic);
    Heroine().SetExp(20);
    EXPECT_EQ(standing(), std::tuple(3, 91, 2));
    Heroine().LV = 11;
    Heroine().SetExp(50);
    EXPECT_EQ(standing(), std::tuple(11, 91, 2));
}

TEST_F(HeroineHealthTest, FallenSheNeitherMovesNorHealsUntilAReviveShieldsHer) {
    Strike({.iDamege = 2 * kMaxHp});
    ASSERT_TRUE(Heroine().IsDown());
    Heroine().SetHp(500, true, nullptr, true);
    Walk({0, 1}, 0.5);
    EXPECT_EQ(Heroine().Get_HP(), 0);
    EXPECT_THAT(Heroine().GetPosition(), IsNear(At(0, 0)));

    Heroine().ResetResurrectionTime();
    // Revival restores full HP, and its shield is still up 190 steps later. By the second strike
    // it has run out.
    EXPECT_FALSE(Heroine().IsDown());
    EXPECT_EQ(User().InGameHP, kMaxHp);
    Steps(190);
    EXPECT_EQ(Strike({.iDamege = 100}), 0);
    EXPECT_EQ(Strike({.iDamege = 100}), 100);
}

TEST_F(HeroineHealthTest, TimedWindowsComeSoonerWithEachEnchantLevel) {
    Take(a015_Iinvincibility, {.v1 = 2, .v2 = 1, .v4 = 0.25f, .enchant = 2});
    Take(a035_DamageResistance, {.v1 = 2, .v2 = 1, .v4 = 0.25f, .enchant = 2});
    // At fifty steps to the second, the first wait is the full 2 seconds and the window stays open
    // for 1. The enchant shortens the following wait to 2 - 2 x 0.25 = 1.5 seconds, 75 steps.
    for (const auto& [open, steps] : {std::pair(true, 100), {false, 50}, {true, 75}}) {
        EXPECT_NEAR(StepsUntil([open] { return Heroine().Iinvincibility == open; }), steps, 2);
        EXPECT_EQ(Heroine().IsDamageResistance, open);
    }
}

}  // namespace
}  // namespace ql
