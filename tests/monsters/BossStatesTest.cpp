/*
 * Drives bosses through chosen states on their own stages and checks what each state does to the
 * room and to the heroine. A test starts a run with MeetIn, mostly forces a state with Enter,
 * moves her with StandAt, lets time pass through the driver and reads her losses with TakeWounds.
 * That reading refills her health, so each one covers only the time since the one before, and the
 * order of readings matters. The parameterised tests at the end play a blow twice, once with her
 * in its way and once with her stepping aside.
 */
#include <set>

#include "actors/hitboxes/LaserLine.h"
#include "data/tables/Table_MonsterInfo.h"
#include "monsters/FightTest.h"
#include "platform/core/Time.h"
#include "server/eScene.h"

namespace ql {
namespace {

using enum eAction;
using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Ge;
using testing::Le;
using testing::Pointwise;

RunStart Arena(int chapter, int stage) {
    return {chapter, stage};
}

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(WithY(a - b, 0));
}

class BossTest : public FightTest {
protected:
    // Forces the state whatever the monster was doing, then throws away the wounds so far, so that
    // the next reading starts with the state itself.
    void Enter(eAction state) {
        monster->GetAction()->ChangeToState(state);
        TakeWounds();
    }
    bool Leaves(eAction state) {
        return driver.WaitUntil([&] { return monster->State() != state; });
    }
    // Keeps her own height, so callers may pass a boss's position or a y of 0 without lifting or
    // sinking her.
    static void StandAt(Vec3 place) { Heroine().Owner().SetPosition(WithY(place, Heroine().GetPosition().y)); }
    Vec3 Place() const { return monster->GetPosition(); }
    MonsterData& Numbers() const { return monster->m_MonsterData; }
    bool Shows(const std::string& child) const { return monster->Owner().FindDescendant(child)->IsActive(); }

    /// The active objects without a parent whose names begin so.
    static std::vector<Ref<Object>> Loose(std::string_view name) {
        auto roots = Scenes::Roots();
        std::erase_if(roots, [name](Ref<Object> root) { return !root->name.starts_with(name); });
        return roots;
    }
    /// Runs until `done`, and returns where each new one of those appeared.
    std::vector<Vec3> Appearances(std::string_view name, const std::function<bool()>& done) {
        // An object is listed once, at the position it had in the first check that saw it, even if
        // it moves or goes later. Those already there at the first check count too, and `done`
        // runs after the search, so objects of the last frame are not lost.
        std::vector<Ref<Object>> known;
        std::vector<Vec3> places;
        EXPECT_TRUE(driver.WaitUntil([&] {
            for (const Ref<Object> object : Loose(name)) {
                if (std::ranges::count(known, object)) continue;
                known.push_back(object);
                places.push_back(object->Position());
            }
            return done();
        }));
        return places;
    }
};

TEST_F(BossTest, TheSleepingDragonWakesAndRainsFireWhereSheStands) {
    MeetIn(Arena(3, 8));
    driver.Wait(2.9);
    EXPECT_EQ(monster->State(), DragonSleep);
    EXPECT_TRUE(Shows("SleepEffect"));
    ASSERT_TRUE(ComesTo(Roar, 4.2));
    EXPECT_FALSE(Shows("SleepEffect"));

    ASSERT_TRUE(ComesTo(AfterRoar));
    const double start = Time::Game();
    const auto strikes = Appearances("DragonAttackEffect", [&] {
        const float seconds = Time::Game() - start;
        // She steps 2 along x at each half second: x is -5 until 0.5 s, -3 until 1.5 s, and so on
        // up to 3 from 3.5 s. A strike aimed near a whole second thus falls in the middle of a
        // stay, which gives the four places below.
        StandAt({2 * std::floor(seconds + 0.5f) - 5, 0, -12});
        return seconds > 4.3f;
    });
    EXPECT_THAT(strikes, ElementsAre(Vec3(-3, 1, -12), Vec3(-1, 1, -12), Vec3(1, 1, -12), Vec3(3, 1, -12)));
    // The effects appear before they hurt. She left the first three places in time and stays on
    // the last, so one more second costs her exactly one attack.
    EXPECT_EQ(TakeWounds(), 0);
    driver.Wait(1);
    EXPECT_EQ(TakeWounds(), Numbers().Attack1);
}

TEST_F(BossTest, AStrikeDueInTheFrameThatEndsTheRunIsDropped) {
    MeetIn(Arena(3, 8));
    Enter(AfterRoar);
    driver.Wait(0.5);
    LoadScene(eScene::Outgame);
    driver.Skip(1);
    driver.Wait(0.5);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
}

TEST_F(BossTest, TheLoneDragonCallsUpAZombieAndBitesItToHeal) {
    MeetIn(Arena(3, 8));
    ASSERT_EQ(RoomHeadcount(), 1);
    // Low enough that the healing shows in full instead of being cut off at the maximum.
    Numbers().HP = 100;
    Enter(Idle);
    EXPECT_FALSE(Shows("SleepEffect"));
    ASSERT_EQ(RoomHeadcount(), 2);
    const Ref<MonsterActor> zombie = Room().list_monster.at(1).second;
    EXPECT_EQ(zombie->GetPosition(), Vec3(0.5f, 0, -5.5f));
    EXPECT_FALSE(zombie->Spoil);

    ASSERT_TRUE(ComesTo(Attck, 0.52));
    ASSERT_TRUE(Leaves(Attck));
    // Three tenths, rounded down by the integer division: a MaxHP of 55 gives 165 / 10 = 16. The
    // same amount leaves the zombie and reaches the dragon.
    const int bite = zombie->m_MonsterData.MaxHP * 3 / 10;
    EXPECT_EQ(zombie->m_MonsterData.HP, zombie->m_MonsterData.MaxHP - bite);
    EXPECT_EQ(Numbers().HP, 100 + bite);
}

TEST_F(BossTest, TheFlyingDragonMakesFourAnnouncedPassesAndLandsAgain) {
    MeetIn(Arena(3, 10));
    Enter(FlyAttack);
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass);
        driver.Wait(0.2);
        const Ref<Object> beam = Loose("EffectLaserbeam").at(0);
        EXPECT_EQ(beam->Position(), Place());
        // Follows the beam to where it meets the line z = -8. From z = 4 with a forward z of -0.8
        // the factor is -12 / -0.8 = 15, and 4 - 0.8 * 15 is -8 again.
        const Vec3 crossing = Place() + beam->Forward() * ((-8 - Place().z) / beam->Forward().z);
        EXPECT_GT(beam->Get<LaserLine>()->HitInfo.distance, FlatDistance(Place(), crossing) + 8);

        // Passes 0 and 2 find her on the beam, 1 and 3 just beside it, further off than the
        // dragon's collision size.
        const bool dodges = pass % 2;
        StandAt(crossing + beam->Right() * (dodges ? Numbers().CollsionSize + 0.1f : 0));
        // His height tells when a pass is under way: below 0 while he crosses, above it once he is
        // through. Her wounds are read only after that, and the reading resets them for the next
        // pass.
        ASSERT_TRUE(driver.WaitUntil([&] { return Place().y < 0; }, 0.4));
        ASSERT_TRUE(driver.WaitUntil([&] { return Place().y > 0; }, 1.1));
        EXPECT_EQ(TakeWounds(), dodges ? 0 : Numbers().Attack1);
    }
    EXPECT_EQ(monster->State(), ComeBackFly);
    EXPECT_TRUE(Loose("EffectLaserbeam").empty());
    ASSERT_TRUE(ComesTo(Spawn));
    EXPECT_LE(FlatDistance(Place(), {0, 0, -5}), 1);
}

TEST_F(BossTest, HerReviveDoesNotStrandAFlyerOutsideTheWalls) {
    for (const RunStart& arena : {Arena(3, 10), Arena(5, 30)}) {
        MeetIn(arena);
        Enter(FlyAttack);
        driver.Wait(0.6);
        Room().ReTargetPc();
        EXPECT_EQ(monster->State(), FlyAttack);
    }
}

TEST_F(BossTest, TheBeatenDragonFliesOffAndStaysAway) {
    MeetIn(Arena(3, 10));
    const Vec3 fell = Place();
    SlayMonsters(driver);
    ASSERT_TRUE(ComesTo(FlyUp2));
    driver.Wait(3.1);
    const Vec3 gone = Place();
    EXPECT_GT(FlatDistance(fell, gone), 15);
    // The exact comparison after two more seconds shows that the flight has ended and that nothing
    // brings him back.
    driver.Wait(2);
    EXPECT_EQ(Place(), gone);
}

TEST_F(BossTest, TheOwlDropsThirteenBombsOverItsThreePasses) {
    MeetIn(Arena(5, 30));
    StandAt({2, 0, -2});
    Enter(FlyUp);
    EXPECT_TRUE(Shows("TeleportEffect"));
    ASSERT_TRUE(ComesTo(FlyAttack));
    EXPECT_FALSE(Shows("TeleportEffect"));

    std::vector<float> along;
    for (const Vec3& drop : Appearances("Temp", [&] { return monster->State() == Idle; }))
        along.push_back(drop.x + drop.z);
    // The sum x + z turns each drop into one number along its pass. The order counts: four drops
    // 2.5 apart, four going back by 2.75, then five 1.8 apart, which makes thirteen. The tolerance
    // of 0.25 is far below the smallest step.
    const std::vector<float> expected{-3.75, -1.25, 1.25, 3.75, 3, 0.25, -2.5, -5.25, -4.8, -3, -1.2, 0.6, 2.4};
    EXPECT_THAT(along, Pointwise(FloatNear(0.25f), expected));
    EXPECT_EQ(Place(), Vec3(0, 0, 6));
    driver.Wait(0.9);
    EXPECT_GE(TakeWounds(), 3 * Numbers().Attack1);
    EXPECT_TRUE(Loose("Temp").empty());
    EXPECT_TRUE(Loose("OwlBossBomb").empty());
}

TEST_F(BossTest, TheScholarTeleportsToThePointThatWasNearestHer) {
    MeetIn(Arena(3, 7));
    const std::vector<std::pair<Vec3, Vec3>> cases{
        {{3, 0, -6}, {2.8f, 0.25f, -5}}, {{0.5f, 0, 1}, {0, 0.25f, 0}}, {{0, 0, 6}, {-2.8f, 0.25f, 5}}};
    for (const auto& [stood, point] : cases) {
        StandAt(stood);
        Enter(Attck);
        EXPECT_EQ(Loose("WarningEffect").back()->Position(), WithY(point, 0.15f));
        // The warning already marks the point, so moving her now must not change where he arrives.
        StandAt({-4, 0, -6});
        ASSERT_TRUE(ComesTo(Attck2));
        EXPECT_LT(glm::distance(Place(), point), 0.01f);
        ASSERT_TRUE(ComesTo(Walk));
        EXPECT_TRUE(Shows("Teleport_Effect"));
    }
}

TEST_F(BossTest, TheWidowsBeamsKeepTheirDirections) {
    MeetIn(Arena(3, 1));
    StandAt({3, 0, -1});
    Enter(JumpAttack);
    std::set<int> bearings;
    // NewShots runs a frame on every call, which is what moves the game on in this loop.
    while (monster->State() == JumpAttack) {
        // Rounding can give 360, as for 359.7, and the remainder folds that back to 0. The set
        // keeps each direction once, however many beams share it.
        for (const Ref<WeaponActor> beam : NewShots()) bearings.insert(std::lround(beam->Owner().Euler().y) % 360);
    }
    EXPECT_THAT(bearings, ElementsAre(0, 60, 120, 180, 240, 300));
}

TEST_F(BossTest, SlowingFieldsAddUpInsideTheHall) {
    MeetIn(Arena(3, 4));
    Enter(ShootSlow);
    ASSERT_TRUE(ComesTo(Idle));
    // The second cast must add to the fields of the first, not replace them; eight are expected
    // from the two together.
    Enter(ShootSlow);
    EXPECT_EQ(Loose("SlowOBJ").size(), 8u);
    for (const Ref<Object> field : Loose("SlowOBJ")) {
        EXPECT_TRUE(Rect::Around({0, 0}, {8, 12}).Contains({field->Position().x, field->Position().z}));
    }
}

TEST_F(BossTest, ARoarRaisesTheAttacksOnceUntilTwentySecondsAfterTheLast) {
    MeetIn(Arena(3, 3));
    // Taken from the table and not from the monster, whose own numbers the roar changes.
    const MonsterData row = *Table_MonsterInfo::Instance()->Get_MonsterBaseData(monster->MonsterTableID);
    // Stopped, he can't roar of his own accord; the time runs all the same.
    Time::SetScale(0);
    driver.Wait(10);
    Enter(Roar);
    driver.Wait(19);
    // A tenth more, rounded down: 25 becomes 27. A raise applied twice would exceed this.
    EXPECT_EQ(Numbers().Attack1, row.Attack1 + row.Attack1 / 10);
    EXPECT_EQ(Numbers().Attack3, row.Attack3 + row.Attack3 / 10);
    EXPECT_TRUE(Shows("Fury"));
    // That makes 20.5 seconds since the roar, just past the limit, where 19 were just short of it.
    driver.Wait(1.5);
    EXPECT_EQ(Numbers().Attack1, row.Attack1);
    EXPECT_EQ(Numbers().Attack3, row.Attack3);
    EXPECT_FALSE(Shows("Fury"));
}

TEST_F(BossTest, TheDryadsRingHurtsFollowsHerAndEnds) {
    MeetIn(Arena(5, 20));
    EXPECT_TRUE(Loose("DryadBossAround").empty());
    Enter(Attck2);
    ASSERT_TRUE(ComesTo(Idle));
    // Switched off, he no longer moves by himself, so the ring can only be where it is by
    // following the position set here.
    monster->SetEnabled(false);
    monster->Owner().SetPosition({1, 0.25f, 0});
    StandAt({1, 0, -2});
    driver.Wait(1.3);
    EXPECT_EQ(Loose("DryadBossAround").at(0)->Position(), Place());
    EXPECT_GE(TakeWounds(), Numbers().Attack3);

    // At 2 from the centre she was hurt, at 3.1 she must not be. The ring still exists 15.8
    // seconds after Idle began and is gone at 16.8.
    StandAt({1, 0, -3.1f});
    driver.Wait(14.5);
    EXPECT_EQ(TakeWounds(), 0);
    EXPECT_EQ(Loose("DryadBossAround").size(), 1u);
    driver.Wait(1);
    EXPECT_TRUE(Loose("DryadBossAround").empty());
}

TEST_F(BossTest, TheGolemStrikesTheCellsItMarkedAndSparesTheRest) {
    MeetIn(Arena(5, 40));
    monster->Owner().SetPosition({0.5f, 0.25f, 72.5f});
    for (const bool shelters : {true, false}) {
        Enter(Attck);
        // Multisets, so that a cell marked twice would also have to be struck twice.
        std::multiset<std::pair<float, float>> marked, struck;
        for (const Ref<Object> ring : Loose("FireBallTargetRing3"))
            marked.emplace(ring->Position().x, ring->Position().z);
        // The loops below look at 4 * 6 = 24 cells, so 23 marks at most leave at least one to
        // shelter in.
        EXPECT_THAT(marked.size(), AllOf(Ge(19u), Le(23u)));
        for (const float x : {-4, -1, 2, 5}) {
            for (const float z : {62, 65, 68, 71, 74, 77}) {
                // The last column lies in the wall, and has to be safe from beside it.
                if (marked.contains({x, z}) != shelters) StandAt({std::min(x, 4.5f), 0, z});
            }
        }
        driver.Wait(1.6);
        EXPECT_EQ(TakeWounds(), 0);
        while (monster->State() == Attck) {
            for (const Ref<WeaponActor> blow : NewShots()) struck.emplace(blow->GetPosition().x, blow->GetPosition().z);
        }
        EXPECT_EQ(struck, marked);
        EXPECT_EQ(TakeWounds(), shelters ? 0 : Numbers().Attack1);
        driver.Wait(0.8);
    }
}

TEST_F(BossTest, TheKingsBlastsMarchAwayFromHim) {
    MeetIn(Arena(5, 50));
    Enter(Attck2);
    std::vector<float> distances;
    while (distances.size() < 5 && monster->State() == Attck2) {
        // He faces -z, so a blast in front of him has the smaller z and the distance comes out
        // positive.
        for (const Ref<WeaponActor> blast : NewShots()) distances.push_back(Place().z - blast->GetPosition().z);
    }
    EXPECT_THAT(distances, Pointwise(FloatNear(0.01f), {3, 6, 9, 12, 15}));
}

/// An attack that hurts only through what its boss's template holds.
struct Blow {
    // Also becomes the name of the test, so it has to be unique and made of letters, digits and
    // underscores.
    std::string name;
    RunStart arena;
    eAction state;
    /// Where she stands when it begins, and a place out of its way; both from the boss, who faces -z.
    Vec3 inside;
    Vec3 outside;
    /// How long she waits before she steps there.
    double nerve = 0.3;
};

// GoogleTest finds this by its signature and prints the name in messages instead of the raw bytes.
void PrintTo(const Blow& blow, std::ostream* out) {
    *out << blow.name;
}

// Offsets are added to the boss's place before the blow: for "Bite" she waits 4.5 straight ahead
// of him, then steps to 2.2 aside and 4 ahead.
const std::vector<Blow> kBlows{
    {"Splash", Arena(3, 7), Attck3, {0, 0, -5}, {0, 0, -7.2f}},
    {"Arrival", Arena(3, 7), Attck, {2, 0, -4}, {2.8f, 0, -6.8f}},
    {"Bite", Arena(3, 8), Attck, {0, 0, -4.5f}, {2.2f, 0, -4}},
    {"Stamp", Arena(3, 8), Attck2, {3, 0, -2}, {0, 0, -5.3f}},
    {"Wave", Arena(3, 9), Attck4, {1, 0, -3}, {0, 0, -4.3f}},
    {"Boulders", Arena(4, 40), Attck, {3, 0, -1}, {-3, 0, 2}, 1.9},
    {"Sweep", Arena(4, 40), Attck2, {1.5f, 0, 1.5f}, {-3.9f, 0, -7}},
    {"Rift", Arena(4, 50), Attck, {0, 0, -7}, {1.4f, 0, -7}},
    {"Pound", Arena(4, 50), Attck2, {2, 0, -2}, {1.4f, 0, -6.1f}},
    {"Dash", Arena(5, 10), AttackEnd, {0, 0, -3}, {1.4f, 0, -3}},
    {"Pods", Arena(5, 20), Attck, {0, 0, -6}, {-3, 0, 1}, 2.05},
};

class BossBlowTest : public BossTest, public testing::WithParamInterface<Blow> {
protected:
    /// Returns what she loses by the blow, from when she steps aside or doesn't.
    int Suffer(bool dodges) {
        const Blow& blow = GetParam();
        MeetIn(blow.arena);
        // Kept from before the blow, because a boss that moves during it would shift the place she
        // steps to.
        const Vec3 origin = Place();
        StandAt(origin + blow.inside);
        Enter(blow.state);
        driver.Wait(blow.nerve);
        if (dodges) StandAt(origin + blow.outside);
        // Drops what she lost while waiting, in both runs alike, so that they are measured over
        // the same stretch of time.
        TakeWounds();
        EXPECT_TRUE(Leaves(blow.state));
        // What it does next is not the point, but what is still in the air is.
        monster->SetEnabled(false);
        driver.Wait(0.7);
        return TakeWounds();
    }
};

TEST_P(BossBlowTest, HurtsHerUnlessSheStepsAside) {
    // The run in which she stays comes first to prove that the blow reaches her there; without it,
    // a loss of 0 after dodging would mean little.
    const int wounds = Suffer(false);
    EXPECT_GE(wounds, Numbers().Attack1);
    EXPECT_EQ(Suffer(true), 0);
}

INSTANTIATE_TEST_SUITE_P(, BossBlowTest, testing::ValuesIn(kBlows), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ql
