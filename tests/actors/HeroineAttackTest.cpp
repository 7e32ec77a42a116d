/*
 * Checks the heroine's damage figures, the make-up of her volleys, the timing of her attacks and
 * the special attack of each weapon. Attack values are read straight from GetAttack, volleys are
 * loosed by hand and inspected before they move, and the rest runs in fixed steps against dummies
 * with a million HP, whose wounds add up the hits. Skill values are mostly binary fractions, so
 * the sums are exact until they are truncated. Special attacks are set off by Unleash, and Disarm
 * then removes her ordinary attack, so that the wounds belong to the special alone.
 */
#include "actors/ArenaTest.h"
#include "actors/heroine/Volley.h"
#include "data/tables/Table_Player.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eSkill;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr eEquipType kWeapons[] = {a01_Weapon, a02_Weapon, a03_Weapon, a04_Weapon, a05_Weapon};

class HeroineAttackTest : public ArenaTest {
protected:
    void SetUp() override { Enter(); }

    // Drops the critical flag and keeps the damage. Without a target, bonuses that depend on the
    // foe stay out of the result.
    static int Attack(Ref<MonsterActor> target = nullptr, bool headshot = false) {
        bool critical = false;
        return Heroine().GetAttack(critical, target, headshot);
    }
    static void Gift(ePlayerSkill gift, float value) {
        // The table hands out its selected row as const, so the cast is what lets a test change
        // the gift in place.
        auto& row = const_cast<PlayerData&>(Table_Player::Instance()->Selected());
        row.Skill = gift;
        row.Value = value;
    }
    /// The shots of one volley, before any has moved.
    static std::vector<Ref<WeaponActor>> Loose() {
        // Clears shots that are still out, so that Shots() returns this volley alone. No step runs
        // in between, which keeps the starting positions intact.
        ObjectPoolMgr::Instance()->AllOffWeaponObject();
        Volley(Heroine(), nullptr).Loose();
        return Shots();
    }
    static eAction State() { return Heroine().m_cAction.m_eStateID; }

    /// Fires the special attack of that weapon at once.
    static void Unleash(eEquipType weapon) {
        Wear(weapon);
        // The count goes down by one with each check, and the special attack comes when it runs
        // out, so a count of 1 makes the next check fire it.
        Heroine().Set_EpicSkillCount(1);
        Heroine().Check_WeaponEpicOption();
    }
    /// So that only what the test fires is counted.
    static void Disarm() { Heroine().m_cAction.m_dicState.erase(eAction::ArrowAttck); }
};

// Matches a shot by its tag, its place and its direction, given in degrees of yaw from straight
// ahead.
auto Flies(eArrowType tag, Vec3 from, float degrees) {
    return testing::AllOf(
        testing::ResultOf([](Ref<WeaponActor> shot) { return shot->m_eArrowType; }, tag),
        testing::ResultOf([](Ref<WeaponActor> shot) { return shot->GetPosition(); }, IsNear(from)),
        testing::ResultOf([](Ref<WeaponActor> shot) { return shot->m_vDirection; }, IsNear(Yawed(kForward, degrees))));
}

TEST_F(HeroineAttackTest, HerAttackIsASumThatBuffsAndCriticalHitsThenMultiply) {
    MonsterActor& target = Spawn({.type = eMonsterType::Ranged});
    // Two picks of 0.25 plus one enchant level of 0.0625 make 2 x 0.3125 = 0.625 of her 1000,
    // hence 1625. The next skill adds 62.5, and 1687.5 is truncated to 1687.
    Take(a004_DamageUP_100, {.v1 = 0.25f, .v4 = 0.0625f, .enchant = 1, .picks = 2});
    EXPECT_EQ(Attack(), 1625);
    Take(a005_DamageUP_50, {.v1 = 0.0625f});
    EXPECT_EQ(Attack(), 1687);
    // Works at or below a share of her HP: 0.25 + 0.25 = 0.5, so 5001 is too much and 5000 is
    // enough. It then adds 2 x 0.125 of her attack, 250.
    Take(a009_Pury_LowHP, {.v1 = 0.25f, .v2 = 0.125f, .v4 = 0.25f, .enchant = 1, .picks = 2});
    Heroine().Set_HP(5001);
    EXPECT_EQ(Attack(), 1687);
    Heroine().Set_HP(5000);
    EXPECT_EQ(Attack(), 1937);
    Gift(ePlayerSkill::Power, 0.25f);
    EXPECT_EQ(Attack(), 2187);
    // Her base attack changes, and the base of the skills' shares doesn't.
    Heroine().ResetAttck(0.5f);
    EXPECT_EQ(Attack(), 1687);

    Wear(e01_Ring).Attack = 40;
    Wear(e03_Ring).Attack = 7;
    // Rings need a target to count. Against this ranged one the 40 is added and the 7 of the other
    // ring is not.
    EXPECT_EQ(Attack(), 1687);
    EXPECT_EQ(Attack(target), 1727);
    Wear(d01_Amulet);
    Heroine().Set_RoomEnter();
    // The amulet multiplies the finished sum by 1.05, and 1727.5 becomes 1813 after truncation.
    EXPECT_EQ(Attack(target), 1813);

    Wear(d03_Amulet, eGrade::a02_Rare);
    Heroine().m_bLoopDamegeEffect = true;
    EXPECT_EQ(Attack(target), 2178);
    // The chance is 2 x (0.25 + 0.25) = 1, so the critical hit is certain and the result doesn't
    // vary between runs.
    Take(a007_CriticalChanceUP_10, {.v1 = 0.25f, .v4 = 0.25f, .enchant = 1, .picks = 2});
    EXPECT_EQ(Attack(target), 2722);
    Take(a008_CriticalDamageUP_20, {.v1 = 0.125f, .picks = 2});
    // The rise from 2722 to 3176 fits a critical factor that goes from 1.5 to 1.75, by 2 x 0.125.
    EXPECT_EQ(Attack(target), 3176);
}

TEST_F(HeroineAttackTest, ARoomHasOneHeadshotWhichNoBonusOverflows) {
    Take(a024_Headshot, {.v1 = 1});
    EXPECT_EQ(Attack(nullptr, false), kAttack);
    // The headshot adds a billion, which fits an int, but three times that would not. A critical
    // value of 3 must therefore leave it alone.
    EXPECT_EQ(Attack(nullptr, true), 1'000'000'000 + kAttack);
    EXPECT_EQ(Attack(nullptr, true), kAttack);

    // Gives her the room's headshot back, since the checks above have used it up.
    Heroine().ResetInfo();
    Heroine().Set_CriticalProbability(1);
    Heroine().Set_CriticalValue(3);
    Take(a046_Berserker, {.v2 = 2});
    Take(a055_ShortRangeMonsterMassMurderer, {.v1 = 1});
    MonsterActor& boss = Spawn({.z = 3, .type = eMonsterType::Boss});
    MonsterActor& victim = Spawn({.z = 6});
    Take(a030_PassThrough, {});
    Loose();
    StepsUntil([&] { return !victim.IsFighting(); });
    // The arrow passes through the boss first, which takes an ordinary 1000 x 2 x 3 = 6000 and
    // doesn't use up the headshot. The monster behind it is the one that falls.
    EXPECT_EQ(Wounds(boss), 6000);
    EXPECT_TRUE(driver.Shows("혜드샷"));
}

TEST_F(HeroineAttackTest, AVolleyHasRowsAndPairsAheadAndFansAround) {
    using enum eArrowType;
    const Vec3 bone(0, 1, 0.5f);
    EXPECT_THAT(Loose(), ElementsAre(Flies(Normal, bone, 0)));
    Take(a002_Twoshot);
    EXPECT_THAT(Loose(), ElementsAre(Flies(TwoShot, bone, 0), Flies(TwoShot, {0, 1, 2}, 0)));

    for (const eSkill skill : {a001_Multishot, a020_BackShot, a020_BackShot, a018_Slantshot, a019_SideShot})
        Take(skill);
    // ElementsAre compares the order as well. Each of the two rows ahead keeps its pair, with the
    // second arrow 1.5 further on, and the second pick of the back shot starts one unit behind the
    // first.
    EXPECT_THAT(Loose(), ElementsAre(Flies(Multi, {-0.45f, 1, 0.5f}, 0), Flies(TwoShot, {-0.45f, 1, 2}, 0),
                                     Flies(Multi, bone, 0), Flies(TwoShot, {0, 1, 2}, 0), Flies(Back, bone, 180),
                                     Flies(Back, {0, 1, -0.5f}, 180), Flies(Slant, bone, 45), Flies(Slant, bone, -45),
                                     Flies(Side, bone, 90), Flies(Side, bone, -90)));
}

TEST_F(HeroineAttackTest, OnlyALoneForwardShotSharesItsReboundsAndBouncesRuleOutPiercing) {
    const auto counts = [] {
        std::vector<std::array<int, 3>> all;
        for (const Ref<WeaponActor> shot : Loose()) {
            all.push_back({shot->m_iReboundCount, shot->m_iPassThroughShot, shot->m_iReboundWallCount});
        }
        return all;
    };
    using Counts = std::array<int, 3>;
    Take(a016_Rebound, {.enchant = 1});
    Take(a030_PassThrough, {.enchant = 2});
    Take(a020_BackShot);
    // The counts are rebounds, piercing and wall bounces. Here the first two come to one more than
    // the enchant level: 1 + 1 = 2 and 1 + 2 = 3.
    EXPECT_THAT(counts(), ElementsAre(Counts{2, 3, 0}, Counts{2, 3, 0}));
    Take(a001_Multishot);
    Take(a017_Rebound_Wall, {});
    // With two shots ahead, the first alone keeps the rebounds. The wall bounce sets piercing to 0
    // on all three.
    EXPECT_THAT(counts(), ElementsAre(Counts{2, 0, 1}, Counts{0, 0, 1}, Counts{0, 0, 1}));
}

TEST_F(HeroineAttackTest, EachWeaponHasItsShotItsSpeedAndItsStep) {
    const std::tuple<eEquipType, eWeapon, float, int> kCases[] = {{a01_Weapon, eWeapon::Arrow, 26, 10},
                                                                  {a02_Weapon, eWeapon::Spear, 23, 11},
                                                                  {a03_Weapon, eWeapon::Dagger, 28.5f, 8},
                                                                  {a04_Weapon, eWeapon::LSword, 20, 12},
                                                                  {a05_Weapon, eWeapon::Wand, 24, 11}};
    MonsterActor& target = Spawn({.x = 3, .z = -6});
    OpenFire();
    for (const auto& [weapon, kind, speed, steps] : kCases) {
        SCOPED_TRACE(EnumName(kind));
        // The same dummy serves all five weapons, so each case measures from the wounds it finds.
        const int wounds = Wounds(target);
        Wear(weapon);
        StepsUntil([] { return State() == eAction::ArrowAttck; });
        EXPECT_EQ(StepsUntil([kind] { return !Shots(kind).empty(); }), steps);
        EXPECT_EQ(Shots(kind).at(0)->m_fSpeed, speed);
        StepsUntil([&] { return Wounds(target) > wounds; });
        EXPECT_EQ(Wounds(target) - wounds, kAttack);
    }
}

TEST_F(HeroineAttackTest, EveryAttackLoosesItsVolleyAtAnySpeed) {
    Spawn();
    OpenFire();
    Take(a006_AttackSpeedUP_20Per);
    for (const eEquipType weapon : kWeapons) {
        Wear(weapon);
        // Every bonus in the game together comes to less than 6.
        for (float bonus = 0; bonus <= 8; bonus += 0.125f) {
            // Sets the held skill's value directly, because taking the skill again would pile up
            // picks.
            HeldSkill(a006_AttackSpeedUP_20Per)->Value1 = bonus;
            Heroine().Set_EpicSkillCount(100);
            for (int attack = 0; attack < 2; ++attack) {
                StepsUntil([] { return State() == eAction::ArrowAttck; });
                StepsUntil([] { return State() == eAction::Idle; });
            }
            // Two attacks must take exactly two off the count, 100 to 98. An attack that ended
            // without its volley would leave 99, and a doubled volley 97. Starting at 100 also
            // keeps the special attack away.
            ASSERT_EQ(Heroine().Get_EpicSkillCount(), 98) << EnumName(weapon) << " at +" << bonus;
        }
    }
}

TEST_F(HeroineAttackTest, TheStickBreaksAnAttackOffAndHerNextOneWaitsFourSteps) {
    Spawn();
    OpenFire();
    StepsUntil([] { return State() == eAction::ArrowAttck; });
    Push({0, -1});
    driver.Frame();
    ASSERT_EQ(State(), eAction::Run);
    // Taken after the first frame of running, so the 25 steps below cover 25 x 0.1 = 2.5 exactly.
    const float start = Heroine().GetPosition().z;
    Steps(25);
    EXPECT_NEAR(Heroine().GetPosition().z, start - 2.5f, 1e-3f);
    EXPECT_THAT(Heroine().Owner().Forward(), IsNear(-kForward, 0.02f));
    EXPECT_THAT(Shots(), IsEmpty());

    driver.Release();
    EXPECT_EQ(StepsUntil([] { return State() == eAction::ArrowAttck; }), 4);
    EXPECT_THAT(Heroine().Owner().Forward(), IsNear(kForward));
}

TEST_F(HeroineAttackTest, ABetterWeaponChargesItsSpecialAttackInFewerVolleys) {
    for (const auto& [grade, volleys] :
         {std::pair(eGrade::a01_Normal, 26), {eGrade::a04_Epic, 20}, {eGrade::a05_PerfectEpic, 17}}) {
        ObjectPoolMgr::Instance()->AllOffWeaponObject();
        Wear(a01_Weapon, grade);
        // For 26 volleys this makes 51 checks. The special attack comes at the 26th, the count
        // starts over, and the check after the loop is the 52nd. Putting on the next weapon must
        // begin a new full count.
        for (int i = 1; i < 2 * volleys; ++i) Heroine().Check_WeaponEpicOption();
        EXPECT_THAT(Shots(), SizeIs(1));
        Heroine().Check_WeaponEpicOption();
        EXPECT_THAT(Shots(), SizeIs(2));
    }
}

TEST_F(HeroineAttackTest, TheBowsGreatArrowPiercesAndComesBackFifteenTimes) {
    MonsterActor& target = Spawn();
    Unleash(a01_Weapon);
    Disarm();
    StepsUntil([] { return Shots().empty(); }, 30);
    // One pass out and fifteen back, at 350 each, make 5600.
    EXPECT_EQ(Wounds(target), 16 * 350);
}

TEST_F(HeroineAttackTest, TheSpearsTenCurveRoundToHerTargetAndNeedOne) {
    Unleash(a02_Weapon);
    // With nobody to aim at, a full sixty steps must bring no spear, not even a late one. The
    // special attack is then set off again for the target.
    for (int step = 0; step < 60; ++step, Steps(1)) ASSERT_THAT(Shots(), IsEmpty());
    MonsterActor& target = Spawn();
    Unleash(a02_Weapon);
    Disarm();
    driver.Wait(3);
    EXPECT_EQ(Wounds(target), 10 * 200);
}

TEST_F(HeroineAttackTest, TheDaggersSixtyRainDownAroundHerAndStickInTheFloor) {
    MonsterActor& wide = Spawn({.x = -2});
    wide.m_MonsterData.CollsionSize = 3;
    Unleash(a03_Weapon);
    Disarm();
    driver.Wait(3.9);
    EXPECT_GT(Wounds(wide), 0);
    // A dagger that hits is gone, and one that misses stays out, so those left and the hits at 500
    // each must add up to sixty.
    EXPECT_EQ(Shots(eWeapon::DaggerSkill).size() + Wounds(wide) / 500, 60u);
    driver.Wait(0.3);
    for (const Ref<WeaponActor> dagger : Shots()) EXPECT_EQ(dagger->GetPosition().y, 0);
}

TEST_F(HeroineAttackTest, TheSwordsWaveSweepsAWideLaneOnce) {
    MonsterActor& near = Spawn({.x = 3, .z = 3});
    MonsterActor& far = Spawn({.x = -3, .z = 8});
    MonsterActor& aside = Spawn({.x = 3.3f, .z = 6});
    Unleash(a04_Weapon);
    Disarm();
    StepsUntil([] { return Shots().empty(); });
    // The lane's edge falls between x = 3 and x = 3.3. A second hit by the same wave would show as
    // 1600.
    EXPECT_THAT((std::array{Wounds(near), Wounds(far), Wounds(aside)}), ElementsAre(800, 800, 0));
}

TEST_F(HeroineAttackTest, TheWandsFifteenGoRoundTheCompass) {
    std::vector<Ref<MonsterActor>> ring;
    for (int i = 0; i < 15; ++i) {
        // Fifteen directions at 24 degrees make the full 360, with one monster in the path of each
        // shot.
        const Vec3 place = Yawed(kForward, 24.f * i) * 4.f;
        ring.push_back(Spawn({place.x, place.z}));
    }
    Unleash(a05_Weapon);
    Disarm();
    driver.Wait(1.5);
    for (const Ref<MonsterActor> monster : ring) EXPECT_EQ(Wounds(*monster), 500);
}

TEST_F(HeroineAttackTest, EpicArmourAnswersEveryFifthHitWithACrossThatTriplesOnItsPrey) {
    MonsterActor& prey = Spawn({.x = 4, .z = 0});
    MonsterActor& other = Spawn({.z = -4, .type = eMonsterType::Ranged});
    MonsterActor& missed = Spawn({.x = 3, .z = 3});
    Wear(b02_Armor, eGrade::a04_Epic);
    Take(a041_MasterAvoidance, {.v1 = 1});
    // She evades all nine hits, yet they count: the fifth sets off the cross, and the tenth, which
    // would be the next, never comes. The cross runs along the axes, so the monster on the
    // diagonal is spared.
    for (int i = 0; i < 9; ++i) Strike({.iDamege = 1});
    Steps(2);
    EXPECT_THAT((std::array{Wounds(prey), Wounds(other), Wounds(missed)}), ElementsAre(1500, 500, 0));
    EXPECT_THAT(Shots(), IsEmpty());
}

}  // namespace
}  // namespace ql
