/*
 * Tests skills by their effect on a fight. Each entry of kClaims names a skill, a bout to stage,
 * one figure of the tally and the range in which that figure may change. The parameterized test
 * stages the bout without the skill and then with it, and compares the quotient of the two figures
 * with the range. Stage sets up the room, and the two Watch methods add to the tally after each
 * step. Two further tests check that the skills on offer are covered by the table, and that a
 * resumed run keeps its skills' effects.
 */
#include "actors/ArenaTest.h"
#include "actors/heroine/CircleMoveAttackAction.h"
#include "actors/heroine/PCHommingActor.h"
#include "monsters/Behaviour.h"
#include "stage/MapInfo.h"
#include "stage/pickups/ObjectPoolMgr.h"
#include "workbench/Runs.h"

namespace ql {
namespace {

using enum eSkill;
using enum eMonsterType;
using Foe = ArenaTest::Foe;

/// A fight in which nothing is left to chance but the skill on trial. Her HP is put back after each step.
struct Bout {
    /// What the first foe does. `Returns` is slain by one hit, and followed by another.
    enum Role { Stands, Shoots, Chases, Returns };

    // The first foe plays the role and is the one measured. The last counts as the second, so with
    // a single foe both damage figures are the same.
    std::vector<Foe> foes{Foe{}};
    Role role = Stands;
    int seconds = 6;
    // Also the level to which her HP is put back, unless her maximum is lower. Healing can be seen
    // only if this is below the maximum.
    int hp = ArenaTest::kMaxHp;
    int foeAttack = ArenaTest::kFoeAttack;
    // Set before the skill on trial is taken, so a skill that raises the chance builds on it.
    float criticalChance = 0;
    // Taken in both fights, so that they cancel out and leave the effect of the skill on trial.
    std::vector<eSkill> held;
    std::vector<ArenaTest::Cell> cells;
    bool onSpikes = false;
    // Ends the bout by clearing the room and entering the portal, for skills that act on the way
    // to the next room.
    bool movesOn = false;
};

struct Tally {
    // Sums over the steps stand beside last readings. The flinches, like angrySteps, are the
    // number of steps spent in that condition, not the number of times it began.
    float dealt = 0, dealtToSecond = 0, firstHitStep = 0, flinches = 0, foeWalked = 0, foeShotSpeed = 0;
    float taken = 0, healed = 0, maxHp = 0, angrySteps = 0;
    float exp = 0, gold = 0, hearts = 0;
};

/// The tally with the skill, as a multiple of that without.
struct Change {
    // Both bounds are inclusive.
    float least, most;
};
constexpr float kEndless = std::numeric_limits<float>::infinity();
// kMore stops short of infinity and kLess stays above zero, so both also demand a figure that
// isn't zero in either fight. kAppears is the opposite case: nothing without the skill and
// something with it, which divides to infinity. Zero in both fights gives NaN, which fails every
// range.
constexpr Change kMore{1.03f, 1e6f}, kLess{0.05f, 0.97f}, kAppears{kEndless, kEndless};
constexpr Change Times(float factor) {
    return {factor - 0.02f, factor + 0.02f};
}

struct Claim {
    eSkill skill;
    Bout bout;
    // A pointer to member, so that one test body can read whichever figure the claim is about.
    float Tally::*measure;
    Change change;
};

const Bout kDuel;
const Bout kHurt{.hp = 2500};
// The long flight makes arrow speed show in the step of the first hit, and the low HP lets skills
// that need a wounded heroine work.
const Bout kAfar{.foes = {{0, 8.5f}}, .hp = 2500};
const Bout kInOrbit{.foes = {{0, 2.5f}}};
// The foe has to start far off, since the distance it walks is what these claims measure.
const Bout kChase{.foes = {{0, 8.5f}}, .role = Bout::Chases, .seconds = 12};
// One hit fells each foe, and a fresh one follows, which gives a steady flow of kills for
// experience and gold.
const Bout kHorde{.foes = {{0, 2}}, .role = Bout::Returns, .hp = 2500};
const Bout kBeating{.role = Bout::Shoots, .seconds = 28, .foeAttack = 1000};

Bout Against(eMonsterType type) {
    return {.foes = {{.type = type}}};
}
// The bout is long so that skills working by chance have many shots to act on. The small attack
// gives whole-number damage that can still shrink.
Bout ShotBy(eMonsterType type, int hp = ArenaTest::kMaxHp) {
    return {.foes = {{.type = type}}, .role = Bout::Shoots, .seconds = 90, .hp = hp, .foeAttack = 10};
}
/// Her target, and a second foe further off.
Bout Beside(float x, float z, int targetHp = ArenaTest::kFoeHp) {
    // The target stands at z = 3, nearer than most second foes, and can be given 1 HP where its
    // death is what should hurt the other.
    return {.foes = {{.z = 3, .hp = targetHp}, {x, z}}};
}

// A skill may have several claims. Those with Times(1) are controls: they show that a skill leaves
// alone the foes or the HP level it isn't meant for. The two for a043_Rage, at 5000 and 5001 HP,
// pin its limit to a single point. Skills that need help get it from `held`: a017_Rebound_Wall is
// tried with arrows that also fly backwards. The range for a024_Headshot starts at 100 because a
// kill outright dwarfs ordinary damage.
const std::vector<Claim> kClaims{
    {a001_Multishot, kDuel, &Tally::dealt, {1.03f, 1.97f}},
    {a002_Twoshot, kDuel, &Tally::dealt, {1.03f, 1.97f}},
    {a003_ExpGainUP_10, kHorde, &Tally::exp, kMore},
    {a004_DamageUP_100, kDuel, &Tally::dealt, kMore},
    {a005_DamageUP_50, kDuel, &Tally::dealt, kMore},
    {a006_AttackSpeedUP_20Per, kDuel, &Tally::dealt, kMore},
    {a007_CriticalChanceUP_10, {.seconds = 200}, &Tally::dealt, {1.02f, 1.5f}},
    {a008_CriticalDamageUP_20, {.criticalChance = 1}, &Tally::dealt, kMore},
    {a009_Pury_LowHP, kHurt, &Tally::dealt, kMore},
    {a009_Pury_LowHP, kDuel, &Tally::dealt, Times(1)},
    {a010_A_Suicidal_Explosion, Beside(1, 4, 1), &Tally::dealtToSecond, kMore},
    {a011_Death_PublicHarm, Beside(0, 6, 1), &Tally::dealtToSecond, kMore},
    {a012_MaxHPUP_20Per, kHurt, &Tally::maxHp, kMore},
    {a012_MaxHPUP_20Per, kHurt, &Tally::healed, kAppears},
    {a013_HealUP, {.hp = 2500, .held = {a034_RoomBlessings}, .movesOn = true}, &Tally::healed, kMore},
    {a014_Heal_MobDie_1Per, {.foes = {{.hp = 1}, {.z = 7}}, .hp = 2500}, &Tally::healed, kAppears},
    {a015_Iinvincibility, ShotBy(Melee), &Tally::taken, kLess},
    {a016_Rebound, Beside(3, 5), &Tally::dealtToSecond, kAppears},
    {a017_Rebound_Wall, {.held = {a020_BackShot}}, &Tally::dealt, kMore},
    {a018_Slantshot, Beside(-3, 3.5f), &Tally::dealtToSecond, kAppears},
    {a019_SideShot, Beside(4, 0.5f), &Tally::dealtToSecond, kAppears},
    {a020_BackShot, Beside(0, -4), &Tally::dealtToSecond, kAppears},
    {a021_Blaze, kDuel, &Tally::dealt, kMore},
    {a022_Poison, kDuel, &Tally::dealt, kMore},
    {a023_Freeze, kChase, &Tally::foeWalked, kLess},
    {a024_Headshot, {.foes = {{}, {.z = 7}}, .seconds = 90}, &Tally::dealt, {100, kEndless}},
    {a024_Headshot, {.foes = {{.type = Boss}}, .seconds = 90}, &Tally::dealt, Times(1)},
    {a026_Homming, {.seconds = 20, .held = {a019_SideShot}}, &Tally::dealt, kMore},
    {a027_WeaponSpeedUp, kAfar, &Tally::firstHitStep, kLess},
    {a028_NowHeal, kHurt, &Tally::healed, kAppears},
    {a029_SmartTargeting, {.foes = {{}, {3, -6, Melee, 100'000}}}, &Tally::dealtToSecond, kAppears},
    {a030_PassThrough, Beside(0, 6), &Tally::dealtToSecond, kAppears},
    {a031_Shield, {.role = Bout::Shoots}, &Tally::taken, kLess},
    {a032_ReflexDamage, {.role = Bout::Shoots}, &Tally::dealt, kMore},
    {a033_WallPiercing, {.seconds = 12, .cells = {{'#', 0, 2}}}, &Tally::dealt, kAppears},
    {a034_RoomBlessings, {.hp = 2500, .movesOn = true}, &Tally::healed, kAppears},
    {a035_DamageResistance, ShotBy(Melee), &Tally::taken, {0.5f, 0.97f}},
    {a036_BlessingArmor, ShotBy(Melee), &Tally::taken, {0.5f, 0.97f}},
    {a037_BloodRevenge, kDuel, &Tally::dealt, kMore},
    {a037_BloodRevenge, kDuel, &Tally::maxHp, kLess},
    {a038_AdvocatePeace, kDuel, &Tally::dealt, kLess},
    {a038_AdvocatePeace, kDuel, &Tally::maxHp, kMore},
    {a039_MoveDeceleration, kChase, &Tally::foeWalked, kLess},
    {a040_ThrowDeceleration, ShotBy(Ranged), &Tally::foeShotSpeed, kLess},
    {a040_ThrowDeceleration, ShotBy(Boss), &Tally::foeShotSpeed, Times(1)},
    {a041_MasterAvoidance, ShotBy(Stop), &Tally::taken, kLess},
    {a042_Decency, {.hp = 3000, .held = {a034_RoomBlessings}, .movesOn = true}, &Tally::healed, Times(2)},
    {a043_Rage, {.hp = 5000}, &Tally::dealt, kMore},
    {a043_Rage, {.hp = 5001}, &Tally::dealt, Times(1)},
    {a044_FitOfRage, kAfar, &Tally::firstHitStep, kLess},
    {a045_Flexibility, ShotBy(Melee, 3000), &Tally::taken, {0.5f, 0.9f}},
    {a046_Berserker, kDuel, &Tally::dealt, Times(1.5f)},
    {a046_Berserker, {.role = Bout::Shoots}, &Tally::taken, Times(1.3f)},
    {a047_FairyBlessings, {.foes = {{0, 2}}, .role = Bout::Returns, .seconds = 600}, &Tally::hearts, {2.2f, 12}},
    {a048_PropertyGod, kHorde, &Tally::gold, kMore},
    {a049_TrapResearcher, {.onSpikes = true}, &Tally::taken, kLess},
    {a050_Bind, kChase, &Tally::foeWalked, kLess},
    {a051_AttackCancel, ShotBy(Boss), &Tally::flinches, kAppears},
    {a052_BossMassMurderer, Against(Boss), &Tally::dealt, kMore},
    {a053_BossDeceitfulPerson, ShotBy(Boss), &Tally::taken, kLess},
    {a054_BossHunter, Against(Boss), &Tally::dealt, kMore},
    {a055_ShortRangeMonsterMassMurderer, Against(Melee), &Tally::dealt, kMore},
    {a056_ShortRangeMonsterDeceitfulPerson, ShotBy(Melee), &Tally::taken, kLess},
    {a057_ShortRangeMonsterHunter, Against(Melee), &Tally::dealt, kMore},
    {a057_ShortRangeMonsterHunter, Against(Ranged), &Tally::dealt, Times(1)},
    {a058_LongRangeMonsterMassMurderer, Against(Ranged), &Tally::dealt, kMore},
    {a059_LongRangeMonsterDeceitfulPerson, ShotBy(Ranged), &Tally::taken, kLess},
    {a059_LongRangeMonsterDeceitfulPerson, ShotBy(Melee), &Tally::taken, Times(1)},
    {a060_LongRangeMonsterHunter, Against(Ranged), &Tally::dealt, kMore},
    {a061_BossImmunizer, ShotBy(Boss), &Tally::taken, kLess},
    {a062_ShortRangeMonsterImmunizer, ShotBy(Melee), &Tally::taken, kLess},
    {a063_LongRangeMonsterImmunizer, ShotBy(Ranged), &Tally::taken, kLess},
    {a064_FastAnger, kBeating, &Tally::angrySteps, kMore},
    {a065_MaintainAnger, kBeating, &Tally::angrySteps, Times(1.8f)},
    {a066_IceCircel, kChase, &Tally::foeWalked, kLess},
    {a067_PoisonCircel, kInOrbit, &Tally::dealt, kMore},
    {a068_FireCircel, kInOrbit, &Tally::dealt, kMore},
};

/// Stages the same bout twice, without the skill and with it.
class SkillClaimTest : public ArenaTest, public testing::WithParamInterface<Claim> {
protected:
    // Can be called repeatedly, since Stage enters a new room and clears the tally. The skill has
    // to be taken after Stage: a heal given on taking it lifts her HP above the bout's level, and
    // the first WatchHeroine records that. Setting her HP afterwards would wipe it out.
    Tally Fight(const Bout& bout, std::optional<eSkill> skill) {
        Stage(bout);
        if (skill) Take(*skill);
        OpenFire();
        const int64_t start = Time::StepCount();
        // Fifty steps make a second.
        while (Time::StepCount() - start < bout.seconds * 50) {
            Steps(1);
            WatchFoes(bout, Time::StepCount() - start);
            WatchHeroine(bout);
        }
        if (bout.movesOn) {
            SlayMonsters(driver);
            EnterPortal(driver);
            // The heal of the new room comes after the loop has ended, so it needs one more look.
            WatchHeroine(bout);
        }
        // Gold counts once it is picked up, so the coins still lying about are collected before it
        // is read.
        ObjectPoolMgr::Instance()->CollectAll();
        tally_.gold = User().Get_GetItemInfo_Gold();
        // A level is worth 100 points here, so level 3 with 20 points gives 220 and a rise in
        // level doesn't look like a loss.
        tally_.exp = (Heroine().LV - 1) * 100 + Heroine().Get_Exp();
        tally_.maxHp = Heroine().Get_MaxHP();
        return tally_;
    }

private:
    void Stage(const Bout& bout) {
        Enter({.cells = bout.cells});
        tally_ = {};
        foes_.clear();
        Server().m_ChapterServerData.GoldPerMob = 100;
        for (const eSkill held : bout.held) Take(held);
        for (const Foe& foe : bout.foes) foes_.push_back(Field(foe, bout.role == Bout::Returns));
        Heroine().Set_HP(bout.hp);
        Heroine().Set_CriticalProbability(bout.criticalChance);
        if (bout.onSpikes) Templates::Clone("Map/Traps/Spikes");

        MonsterActor& first = *foes_.front();
        // Attack, speed and role go to the first foe alone; the others just stand there as
        // targets.
        first.m_MonsterData.Attack1 = bout.foeAttack;
        first.m_MonsterData.MoveSpeed = 0.6f;
        lastPlace_ = first.GetPosition();
        Dummy& mind = Mind(first);
        // No knock-back, so that it stays where the bout has put it.
        mind.Add<DamageAction>(eAction::Damage, "Damage");
        // Keeps a reference to the mind, so the foe must outlive the state that calls this.
        const auto shoot = [&mind](Vec3 target) { Fire(eWeapon::IceMissileOBJ, mind.AimedShot(target)); };
        if (bout.role == Bout::Shoots) {
            // The attack takes the place of Idle, the state to which a flinch returns, so the foe
            // resumes shooting by itself. The high count keeps it from running out within the
            // bout.
            mind.Add<BowAttackAction>(eAction::Idle, "Attack",
                                      {.iAttackTic = 20, .iCount = 1000, .m_actionCrate = shoot});
            mind.PlayAnimation();
        }
        if (bout.role == Bout::Chases) {
            mind.Add<PcTargetRunAction>(eAction::Idle, "Idle");
            // Without a state for flinching, hits can't interrupt its walk, and the distance
            // depends on its speed alone.
            mind.m_dicState.erase(eAction::Damage);
        }
        // Comes last, so that the Idle entered is the one registered above.
        mind.ChangeToState(eAction::Idle);
    }

    MonsterActor& Field(Foe foe, bool fodder) {
        // `foe` is a copy, so lowering its HP leaves the bout's own description untouched.
        if (fodder) foe.hp = 1;
        MonsterActor& monster = Spawn(foe);
        // Chance hearts would blur the count of what she has healed.
        monster.Spoil = fodder;
        monster.m_iExp = fodder ? 10 : 0;
        return monster;
    }

    void WatchFoes(const Bout& bout, int64_t step) {
        const MonsterActor& first = *foes_.front();
        // Wounds is already a running total, so it is assigned and not added.
        tally_.dealt = Wounds(first);
        tally_.dealtToSecond = Wounds(*foes_.back());
        // Moves along while nothing has hit, and so stops at the step of the first damage. If no
        // hit ever lands, it ends one past the last step.
        if (tally_.dealt == 0) tally_.firstHitStep = step + 1;
        tally_.flinches += first.State() == eAction::Damage;
        // Exchange hands back the old place while storing the new one, so this adds the way
        // covered in one step, whatever its direction.
        tally_.foeWalked += glm::distance(first.GetPosition(), std::exchange(lastPlace_, first.GetPosition()));
        if (bout.role == Bout::Shoots) {
            for (const Ref<WeaponActor> shot : Shots(eWeapon::IceMissileOBJ)) tally_.foeShotSpeed = shot->m_fSpeed;
        }
        if (bout.role == Bout::Returns && !first.IsFighting()) {
            // Hearts are counted before the sweep and before the next foe is fielded, so that each
            // kill is counted by itself.
            tally_.hearts += Scenes::FindAll<PCHommingActor>().size();
            ObjectPoolMgr::Instance()->CollectAll();
            foes_ = {Field(bout.foes.front(), true)};
        }
    }

    void WatchHeroine(const Bout& bout) {
        // A skill may lower her maximum below the bout's HP. Measured against the higher figure,
        // that gap would count as damage in every step.
        const int hp = std::min(bout.hp, Heroine().Get_MaxHP());
        // Only the net change of a step can be seen: 300 lost and 100 healed within one step count
        // as 200 taken.
        tally_.taken += std::max(hp - Heroine().Get_HP(), 0);
        tally_.healed += std::max(Heroine().Get_HP() - hp, 0);
        tally_.angrySteps += Heroine().m_bLoopDamegeEffect;
        // Keeps her alive through any beating, and holds skills that depend on her HP in the same
        // condition all along.
        Heroine().Set_HP(hp);
    }

    Tally tally_;
    std::vector<Ref<MonsterActor>> foes_;
    Vec3 lastPlace_;
};

TEST_P(SkillClaimTest, ChangesAFightAsItsTextSays) {
    const Claim& claim = GetParam();
    const float without = Fight(claim.bout, {}).*claim.measure;
    // The second fight starts from a fresh room, so the skill is the intended difference between
    // the two.
    const float with = Fight(claim.bout, claim.skill).*claim.measure;
    EXPECT_THAT(with / without, testing::AllOf(testing::Ge(claim.change.least), testing::Le(claim.change.most)))
        << without << " became " << with;
}

// Test names must be unique, and skills with several claims would clash without the index.
INSTANTIATE_TEST_SUITE_P(, SkillClaimTest, testing::ValuesIn(kClaims),
                         [](const auto& info) { return fmt::format("{}_{}", EnumName(info.param.skill), info.index); });

using SkillsTest = ArenaTest;

TEST_F(SkillsTest, EverySkillOnOfferHasAClaim) {
    // The last chapter is chosen so that skills offered only late in the game are asked for too.
    Enter({.chapter = MyValue::MaxChapter});
    for (const SkillData* skill : Table_Skill::Instance()->Get_RealAllSkillData()) {
        EXPECT_GT(std::ranges::count(kClaims, skill->SkillID, &Claim::skill), 0) << EnumName(skill->SkillID);
    }
}

TEST_F(SkillsTest, AResumedRunHasItsSkillsLastingEffectsButNoHealAndNoNewShield) {
    Edit([](Account& account) { account.skillLevels[a015_Iinvincibility] = 2; });
    Provide({});
    StartRun(driver, {.stage = 1});
    // a012_MaxHPUP_20Per is taken twice, so a resumed run that applied it once would show a
    // different maximum.
    for (const eSkill skill : {a012_MaxHPUP_20Per, a037_BloodRevenge, a012_MaxHPUP_20Per, a038_AdvocatePeace,
                               a015_Iinvincibility, a066_IceCircel, a068_FireCircel, a028_NowHeal}) {
        Take(skill);
    }
    Spawn().Spoil = false;
    SlayMonsters(driver);
    Take(a031_Shield);
    EnterPortal(driver);
    driver.Wait(1);
    Strike({.iDamege = 1});
    Strike({.iDamege = 700});
    // With her HP this low, a second helping from a028_NowHeal on resuming would show up in the
    // comparison.
    Heroine().SetHp(100, false, nullptr, false);
    // Captures nothing and looks everything up afresh, so it can be called again after the restart
    // has replaced the objects.
    const auto effects = [] {
        return std::tuple(Heroine().Get_HP(), Heroine().Get_MaxHP(), Heroine().Get_Attack(),
                          HeldSkill(a015_Iinvincibility)->fMaxTime1, Scenes::FindAll<CircleMoveAttackAction>().size());
    };
    const auto before = effects();
    // Makes sure the account's skill level has shortened the time before the restart; otherwise an
    // equal figure afterwards would prove nothing about it.
    EXPECT_LT(HeldSkill(a015_Iinvincibility)->fMaxTime1, HeldSkill(a015_Iinvincibility)->Value1);

    driver.Restart();
    Provide({});
    driver.SignIn();
    driver.Tap("OK");
    // The map's instance appears when the run is loaded, and there is no heroine to examine before
    // that.
    StepsUntil([] { return static_cast<bool>(MapInfo::Instance()); });
    EXPECT_EQ(effects(), before);
    // She held a031_Shield when the run stopped, but taking up the run again must not hand out a
    // new one.
    EXPECT_FALSE(Heroine().m_pShield);
}

}  // namespace
}  // namespace ql
